// The signed-in sessions list: its switches, the loading job, the sign-out
// of one session and of all, and the refresh.
#include <optional>
#include <utility>

#include "App/INBPTAppAPI.h"
#include "App/INBWebServiceAPI.h"
#include "App/IPTAppWebService.h"
#include "App/IPTServiceMgr.h"
#include "App/IVLPTHelper.h"
#include "App/IVLSwitchAccountMgr.h"
#include "App/UserDeviceRecord.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "Base/VLPTServiceNumbers.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSString.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTPTHelper.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSWhereSignViewModel.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"
#include "Starling/PVLButton.h"
#include "Starling/VLRouterCenter.h"

namespace {
using Self = VLSettingAccountViewController;
constexpr std::int32_t kTrackingTypeButton = 8;
constexpr std::int32_t kTrackSignOutAll = 119;
constexpr std::int32_t kWebDomainKind = 102;

// Looked up anew for each use and possibly null, so callers test it before going on.
std::shared_ptr<IVLPTHelper> ptHelper() { return VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>(); }

// A host text as UTF-8; one that does not decode counts as empty.
std::string utf8(const Bsk::CStringT<char>& text) {
  // One bad byte empties the whole text instead of being cut out. A session identifier lost this
  // way makes its row one that cannot be signed out.
  return NSStringIsValidUTF8(text.str()) ? text.str() : std::string();
}

// The host's records as the list's models, in the host's order.
std::vector<std::shared_ptr<VLSWhereSignViewModel>> modelsOf(const std::vector<UserDeviceRecord>& records,
                                                             const std::function<bool()>& hardwareOff) {
  // Makes one model per record without dropping any, so the number of rows equals the number of
  // records. It runs on a background queue and therefore touches neither the page nor its views.
  std::vector<std::shared_ptr<VLSWhereSignViewModel>> models;
  models.reserve(records.size());
  for (const auto& r : records) {
    auto m = std::make_shared<VLSWhereSignViewModel>();
    m->setDeviceIdentifier(utf8(r.deviceIdentifier.value));
    m->setDeviceType(utf8(r.deviceType.value));
    m->setDeviceName(utf8(r.deviceName.value));
    // The hardware setter reads the OS: a Mac's empty hardware is "Apple".
    m->setOs(utf8(r.os.value));
    m->setDeviceHardware(utf8(r.deviceHardware.value));
    m->setLocation(utf8(r.location.value));
    m->setLastLoginTime(utf8(r.lastLoginTime.value));
    m->setCurrentSession(r.currentSession.value != 0);
    m->setDisableShowHardwareInfo(hardwareOff());
    m->setIsMSDK(r.isMSDK.value != 0);
    models.push_back(std::move(m));
  }
  return models;
}

bool hidesSwitchAccountAndSignOut() {
  auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLSwitchAccountMgr>();
  // Without an account manager nothing is hidden.
  return mgr && mgr->shouldHideSwitchAccountAndSignOut();
}
}  // namespace

bool Self::disableShowHardwareInfo() const {
  return VLSTPTHelper::isFeatureToggleEnabled("device_management_disable_show_hardware_info", "web");
}

// Builds the list on first use and keeps it, so the sign-out-all button's visibility is decided
// once, at that moment. The delegate is weak because the page owns the list.
const std::shared_ptr<VLSAccountWhereSignListView>& Self::whereSignListView() {
  if (!whereSignListView_) {
    whereSignListView_ = VLSAccountWhereSignListView::make();
    whereSignListView_->setDelegate(std::weak_ptr<VLSDeviceManagementDelegate>(strongSelf(this)));
    whereSignListView_->signOutAllButton()->setHidden(hidesSwitchAccountAndSignOut());
  }
  return whereSignListView_;
}

void Self::reloadWhereYouSignListWithRefresh() {
  VL_CHECK_MAIN_THREAD();
  // Before the page has appeared there is no load; a call made that early is dropped and not
  // remembered.
  if (!hasAppeared_) return;
  auto helper = ptHelper();
  auto* api = helper ? helper->getPTAppApi() : nullptr;
  if (!api) return;
  // Counted only once a load is sure to be queued, so a call that returned above does not outdate
  // one still running. The counter is changed and compared on the main thread only, so it needs no
  // lock. Example: loads 1 and 2 run and 2 arrives first; when 1 arrives, 1 differs from 2 and its
  // models are dropped.
  auto generation = ++sessionLoadsStarted_;
  // A slow load must not keep a closed page alive; its result is discarded when the page is gone.
  std::weak_ptr<Self> weak = strongSelf(this);
  // The toggle is the host's and any thread may read it; the page is only
  // touched back on the main queue.
  auto hardwareOff = [] {
    return VLSTPTHelper::isFeatureToggleEnabled("device_management_disable_show_hardware_info", "web");
  };
  dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0), [weak, api, generation, hardwareOff] {
    // Each step of the lookup may give null, and the next one is then skipped.
    auto* mgr = api->GetServiceMgr();
    auto module = mgr ? mgr->GetService(VLPTServiceNumbers::kDeviceModule) : nullptr;
    auto* list =
        module
            ? dynamic_cast<IPTUserDeviceListAPI*>(module->QueryInterface(VLPTServiceNumbers::kUserDeviceListInterface))
            : nullptr;
    // No service is not the same as no sessions: the list on screen stays as it is and is not
    // emptied.
    if (!list) return;
    auto records = list->GetUserDeviceList();
    VLSettingLog("newDeviceList size is %lu", static_cast<unsigned long>(records.size()));
    auto models = modelsOf(records, hardwareOff);
    VLSettingLog("signDeviceArray count is %lu", static_cast<unsigned long>(models.size()));
    // Without mutable the captured vector would be const, and the move into the page's field below
    // would silently become a copy.
    dispatch_async(dispatch_get_main_queue(), [weak, generation, models = std::move(models)]() mutable {
      auto self = weak.lock();
      if (!self) return;
      // The newest load wins: a slow one never replaces a newer list.
      if (generation != self->sessionLoadsStarted_) {
        VLSettingLog("load %llu dropped, load %llu is newer", static_cast<unsigned long long>(generation),
                     static_cast<unsigned long long>(self->sessionLoadsStarted_));
        return;
      }
      // Stores the new models and hands back the old ones in one step, so the view below is given
      // the page's own array.
      auto replaced = std::exchange(self->signDeviceArray_, std::move(models));
      self->whereSignListView()->updateSignDeviceInfoWithInfos(self->signDeviceArray_);
      // The list replaced is freed on the pool, where it was made: a long one
      // would hold the main thread for milliseconds.
      if (!replaced.empty())
        dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0),
                       [replaced = std::move(replaced)] {});
    });
  });
}

// Signs out the session shown in one row. The row is turned into its model first, then the cases
// that must not be sent are refused, and only then is the host asked. The second argument is
// ignored.
void Self::deviceManagementSignOutClickWithRow(std::int64_t row, bool) {
  VL_CHECK_MAIN_THREAD();
  auto model = whereSignListView()->currentDeviceInfoWithRow(row);
  const auto& identifier = model->deviceIdentifier();
  // A model may hold the placeholder text instead of an identifier. Sent on, it would name no
  // session, so it is treated like an empty one.
  if (identifier.empty() || identifier == model->placeholder()) {
    VLSettingLog("row %lld has no session identifier; nothing is signed out", static_cast<long long>(row));
    return;
  }
  if (model->currentSession()) {
    VLSettingLog("row %lld is this session, which is not signed out from here", static_cast<long long>(row));
    return;
  }
  auto helper = ptHelper();
  if (!helper) return;
  auto web = helper->PTAppWebService();
  auto* v2 = web.QueryInterface<IPTAppWebServiceAPIV2>(VLPTServiceNumbers::kWebServiceV2Interface);
  auto* webApi = helper->getWebServiceApi();
  // The request needs the web service, its second interface and the web API together; with one of
  // them absent the click ends here without a message.
  if (web.IsEmpty() || !v2 || !webApi) return;
  auto domain = webApi->GetWebDomain(0, 0, kWebDomainKind);
  if (domain.IsEmpty()) return;
  // The call needs somewhere to write its answer; the text is not read afterwards.
  Bsk::CStringT<char> output;
  v2->DeviceSignOut(DeviceSignOutRequest{domain, Bsk::CStringT<char>(identifier)}, output, 0);
}

// Goes through the settings tab, the same way toggleUIWithAllowMultiLogin asks for a fresh list.
void Self::deviceManagementRefreshClick() {
  VL_CHECK_MAIN_THREAD();
  if (auto tab = settingTab()) tab->refreshNewDeviceList();
}

void Self::deviceManagementSignOutAllSession() {
  VL_CHECK_MAIN_THREAD();
  // The newer list has no control to pass on; the sender only travels through the prompt and back.
  onSignOutAll(nullptr);
  // Runs whether the sign-out went ahead or stopped at the prompt.
  reloadWhereYouSignListWithRefresh();
}

// Signs out of all devices, in two passes if the host has to ask about call queues first. The
// first pass then ends at the prompt, and the host's callback enters the method again from the
// top.
void Self::onSignOutAll(const std::shared_ptr<NSControl>& sender) {
  VL_CHECK_MAIN_THREAD();
  if (auto callQueue = VLRouterCenter::shared().singletonForProtocol<VLReceiveCallSettingAPI>()) {
    std::weak_ptr<Self> weak = strongSelf(this);
    // The host runs this once the sign-out may go on: it asks again.
    bool prompted = callQueue->checkPromptBeforeOptOutCallQueueWhenLogout([weak, sender] {
      if (auto self = weak.lock()) self->onSignOutAll(sender);
    });
    // Without this return the sign-out would go ahead before the question was answered.
    if (prompted) return;
  }
  // Placed after the prompt so that a click is counted when the sign-out really starts: a click
  // that is prompted and then confirmed counts once.
  trackSettingInteractionWithName(kTrackSignOutAll, kTrackingTypeButton, nullptr, nullptr);
  bool wentOut = VLSTPTHelper::signMeOutOfAllDevices();
  // After a request that went out the button is disabled against a second click; after a failed
  // one it is enabled for another try.
  setOldListSignOutAllEnabled(!wentOut);
}

void Self::setOldListSignOutAllEnabled(bool enabled) {
  // The button belongs to the older list and is null until that has been built.
  if (btnSignOutAll_) btnSignOutAll_->setEnabled(enabled);
}

void Self::onRevokeXmppToken(bool succeeded) {
  VL_CHECK_MAIN_THREAD();
  // The outcome reported later corrects the button: success keeps it disabled, failure enables it
  // again. With no view loaded there is no button to correct.
  if (isViewLoaded()) setOldListSignOutAllEnabled(!succeeded);
}
