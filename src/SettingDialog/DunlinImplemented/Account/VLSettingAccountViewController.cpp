/*
 * Drives the account page from creation to teardown. Creation registers the page with the shared
 * router and the coach-mark service, and teardown, which the destructor also runs, takes those
 * registrations back. Between the two, the appearance steps and relayoutUI bring the page in line
 * with the current login mode, plan and presence, and relayoutUI does nothing until the page has
 * first appeared. Presence flows from the chat module's codes through a fresh info object into
 * setPresenceInfo, which updates the image and then the header. Button clicks are tracked first
 * and then hand over to a web page or the upgrade flow.
 */
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"

#include "App/VLChatUIInterfaceProtocol.h"
#include "App/VLPTSmartRecognitionProtocol.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSOpenPanel.h"
#include "AppKit/NSWindow.h"
#include "Base/VLSettingInteractionTracker.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLSTPTHelper.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Osprey/IVLHomeTab.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VLCoachMarkProtocol.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/SideBar/VLTableRowHover.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/PVLButton.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTableView.h"
#include "Starling/VLUtil.h"
#include "Wren/VLCoachMarkDefines.h"
#include "ps/IPSWebAgentAPI.h"

namespace {
constexpr std::int32_t kHiddenBySDKHostKey = 19;
constexpr std::int32_t kTrackingTypeButton = 8;
constexpr std::int32_t kTrackViewMyProfile = 114;
constexpr std::int32_t kTrackUpgrade = 115;
constexpr std::int32_t kTrackAdvancedFeatures = 116;
constexpr std::int32_t kProfileWebPage = 1;
constexpr std::int32_t kAdvancedFeaturesWebPage = 4;

std::shared_ptr<IVLPTRouterCenter> mainRouter() {
  return VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>();
}

// This service hangs off the main router, not the shared one, so two lookups can come up empty.
// Callers must test the result for null.
std::shared_ptr<VLCoachMarkProtocol> coachMarkService() {
  auto router = mainRouter();
  return router ? router->singletonForProtocol<VLCoachMarkProtocol>() : nullptr;
}

// The chat module's presence code of the user and its sub-status; 0 and 0 without it.
std::pair<std::int32_t, std::int32_t> presenceCodes() {
  auto chat = VLRouterCenter::shared().singletonForProtocol<VLChatUIInterfaceProtocol>();
  return chat ? std::pair{chat->getMyPresence(), chat->getMyPresenceStatus()} : std::pair{0, 0};
}
std::shared_ptr<VLMyPresenceInfo> presenceInfoOf(std::pair<std::int32_t, std::int32_t> codes) {
  return std::make_shared<VLMyPresenceInfo>(codes.first, codes.second);
}

}  // namespace

// A stored true under key 19 hides the page at once. A stored false, a missing key or a missing
// store leaves the decision to the web service check.
bool VLSettingAccountViewController::isVisible() {
  if (auto store = VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>())
    if (store->isExistKey(kHiddenBySDKHostKey) && store->getBoolValueForKey(kHiddenBySDKHostKey)) return false;
  return VLSTPTHelper::canAccessVeltWebservice();
}

void VLSettingAccountViewController::trackSettingInteractionWithName(std::int32_t name, std::int32_t type,
                                                                     const nlohmann::json& oldValue,
                                                                     const nlohmann::json& newValue) {
  VLSettingInteractionTracker::trackAccount(name, type, oldValue, newValue, nullptr);
}

// Runs after make_shared has returned, not in a constructor, because strongSelf needs a shared
// pointer that already owns the page.
void VLSettingAccountViewController::init() {
  VL_CHECK_MAIN_THREAD();
  auto& router = VLRouterCenter::shared();
  auto self = strongSelf(this);
  router.registerTartget<VLPSAudioStatusProtocol>(self);
  if (auto service = coachMarkService()) {
    // The listener holds the page weakly, so its registration does not keep the page alive.
    std::weak_ptr<VLSettingAccountViewController> weak = self;
    service->addListenReceiveCoachMarkTimerByTarget(this, [weak](const std::string& identifier) {
      // Relays the timer for a single coach mark. The page is not used itself, but a timer that
      // fires after it has gone is dropped.
      if (identifier != kCoachMark_SmartRecognitionToast || weak.expired()) return;
      VLRouterCenter::shared().posterForProtocol<VLPTSmartRecognitionProtocol>().post(
          [](VLPTSmartRecognitionProtocol& t) { t.smartRecognitionCoachMarkTimer(); });
    });
  }
  router.registerTartget<VLMeetingProtocol>(self);
  router.registerTartget<VLMessengerUISinkProtocol>(self);
  router.registerTartget<VLPTSinkProtocol>(self);
}

// Inside a destructor this call resolves to this class's cleanUp, even when make built a subclass.
// Since cleanUp checks for the main thread, the last reference to the page must be released there.
VLSettingAccountViewController::~VLSettingAccountViewController() { cleanUp(); }

// Null when the page has no tab or its tab is of another class.
std::shared_ptr<VLSettingAccountTab> VLSettingAccountViewController::settingTab() const {
  return std::dynamic_pointer_cast<VLSettingAccountTab>(tab());
}

bool VLSettingAccountViewController::enableNewDeviceManagementUI() const {
  return VLSTPTHelper::isFeatureToggleEnabled("device_management_feature_toggle", "web");
}

void VLSettingAccountViewController::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLSettingItemViewController::viewDidLoad();
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view()))
    base->setVlBackgroundColor(StarlingColor::fillDefault());
  setUpViewsForCommonComponent();
  // The toggle is read here once per view load. With it off, device list updates posted by the
  // host do not reload the sessions list through this page.
  if (enableNewDeviceManagementUI()) {
    std::weak_ptr<VLSettingAccountViewController> weak = strongSelf(this);
    NSNotificationCenter::defaultCenter().addObserver(this, kUserDeviceListUpdateNotification, nullptr,
                                                      [weak](const NSNotification&) {
                                                        if (auto self = weak.lock()) self->deviceRefreshSuccess();
                                                      });
  }
}

// Neither the panel manager nor the deep link hears of this page: the base
// page's appearance steps do not run.
void VLSettingAccountViewController::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  // Must be set before relayoutUI below, which returns early while it is false.
  hasAppeared_ = true;
  toggleUIWithAllowMultiLogin(VLSTPTHelper::allowMultiDeviceLogin());
  updateUserType();
  updateDLP();
  checkToShowEncryptButton();
  relayoutUI();
}

void VLSettingAccountViewController::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  if (VLSettingAccountTab::isSmartRecognitionEnable()) {
    // Each appearance with smart recognition enabled starts with no enrolment flow marked as under
    // way.
    isVoicePrint_ = isReuseSmartVoice_ = isCreateNewVoiceReuse_ = false;
    refreshViewHeight();
    auto page = view();
    // Scrolls to the top edge, which is y 0 in a flipped view and the full height otherwise: for a
    // page 900 points high, 0 or 900.
    page->scrollPoint(page->isFlipped() ? NSPoint{0, 0} : NSPoint{0, page->bounds().size.height});
  }
  // The appearance steps rebuild views, so the Tab key order is worked out again. The window is
  // null while the view is in none.
  if (auto window = view()->window()) window->recalculateKeyViewLoop();
}

void VLSettingAccountViewController::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  // Tests the field, not the editAvatarPanel() accessor, which would create a panel just to close
  // it.
  if (editAvatarPanel_ && editAvatarPanel_->isVisible()) editAvatarPanel_->close();
  if (downloadSmartRecognitionPanel_ && downloadSmartRecognitionPanel_->isVisible())
    closeDownloadSmartRecognitionPanel();
}

void VLSettingAccountViewController::closeDownloadSmartRecognitionPanel() {
  // The field is emptied before cancel runs, so code that cancel calls back into finds no chooser,
  // while the local pointer keeps the panel alive until the call ends.
  auto panel = std::move(downloadSmartRecognitionPanel_);
  downloadSmartRecognitionPanel_ = nullptr;
  if (panel) panel->cancel();
}

// Each removal is keyed by the raw pointer, as no shared pointer to the page can be had once its
// destructor runs. A target added in init needs its matching line here.
void VLSettingAccountViewController::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<VLMeetingProtocol>(this);
  router.unregisterTartget<VLMessengerUISinkProtocol>(this);
  router.unregisterTartget<VLPTSinkProtocol>(this);
  router.unregisterTartget<VLPSAudioStatusProtocol>(this);
  if (auto service = coachMarkService()) service->removeListenByTarget(this);
  closeDownloadSmartRecognitionPanel();
  // Drops delayed calls still queued for this page, so that none is pending once it is gone.
  NSRunLoop::mainRunLoop().cancelPreviousPerformRequests(this);
  // The host posts it after a remote sign-out too, when no page may hear it.
  NSNotificationCenter::defaultCenter().removeObserver(this, kUserDeviceListUpdateNotification);
  withdrawAccountCtrlAPI();
  VLSettingItemViewController::cleanUp();
}

// Refresh.

void VLSettingAccountViewController::relayoutUI() {
  VL_CHECK_MAIN_THREAD();
  if (!hasAppeared_) return;
  toggleUIWithAllowMultiLogin(VLSTPTHelper::allowMultiDeviceLogin());
  setPresenceInfo(presenceInfoOf(presenceCodes()));
  updateUserType();
  updateDLP();
  checkToShowEncryptButton();
  std::weak_ptr<VLSettingAccountViewController> weak = strongSelf(this);
  // The height is refreshed in a later turn of the main queue, after the current call has
  // finished. If the page is freed in between, the block does nothing.
  dispatch_async(dispatch_get_main_queue(), [weak] {
    if (auto self = weak.lock()) self->refreshViewHeight();
  });
}

void VLSettingAccountViewController::updateUserButton() {
  VL_CHECK_MAIN_THREAD();
  // Read once, so that the logged code and the presence shown come from the same reading.
  auto codes = presenceCodes();
  setPresenceInfo(presenceInfoOf(codes));
  // The cast matches the %u format, so a code of -1 would be logged as 4294967295.
  VLSettingLog("%u", static_cast<unsigned>(codes.first));
  auto router = mainRouter();
  auto home = router ? router->singletonForProtocol<IVLHomeTab>() : nullptr;
  if (auto onboarding = home ? home->onboardingController() : nullptr) onboarding->updateAvatarImage();
}

// A null info is stored and leaves the last image in place. The header update runs in every case,
// even before the image view exists.
void VLSettingAccountViewController::setPresenceInfo(std::shared_ptr<VLMyPresenceInfo> info) {
  VL_CHECK_MAIN_THREAD();
  presenceInfo_ = std::move(info);
  if (presenceImageView_ && presenceInfo_) {
    presenceImageView_->setImage(presenceInfo_->presenceImage());
    presenceImageView_->setAccessibilityDescription(presenceInfo_->accessibilityString());
  }
  update();
}

// The account buttons.

void VLSettingAccountViewController::onViewMyProfileButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  // The null arguments become JSON null, since a click has no old or new value. This one is
  // reported as name 114, type 8.
  trackSettingInteractionWithName(kTrackViewMyProfile, kTrackingTypeButton, nullptr, nullptr);
  VLSTPTHelper::navWebWithDefaultBrowser(kProfileWebPage, "");
}

void VLSettingAccountViewController::onUpdateAccount() {
  VL_CHECK_MAIN_THREAD();
  trackSettingInteractionWithName(kTrackUpgrade, kTrackingTypeButton, nullptr, nullptr);
  VLSTPTHelper::upgrade2PaidUser();
}

void VLSettingAccountViewController::onAccountAdvancedFeatureButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  trackSettingInteractionWithName(kTrackAdvancedFeatures, kTrackingTypeButton, nullptr, nullptr);
  auto appMgr = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  // Without a manager or a web agent the click is still tracked, but no page opens.
  if (auto* agent = appMgr ? appMgr->ipsWebAgentAPI() : nullptr) agent->OpenWebPage(kAdvancedFeaturesWebPage);
}

// Hover over the older device list.

void VLSettingAccountViewController::mouseMovedOnView(NSView*) {
  VL_CHECK_MAIN_THREAD();
  if (tabDeviceList_) VLTableHoverRowUnderMouse(*tabDeviceList_);
}

void VLSettingAccountViewController::mouseExitedView(NSView*) {
  VL_CHECK_MAIN_THREAD();
  if (tabDeviceList_) VLTableClearRowHover(*tabDeviceList_);
}
