/*
 * Joins the account page to the rest of the application through the router: login events, contact
 * updates and coach-mark questions come in here and leave as page refreshes, badge changes or
 * calls to other services. The tab is a singleton whose init() registers it under its own address;
 * cleanUp() and the destructor undo that. The smart-recognition flags are read through
 * contextSays() afresh on each call, so none is cached, and the badge, banners and coach mark are
 * worked out from them.
 */
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"

#include "App/INBPTAppAPI.h"
#include "App/IPTAccountService.h"
#include "App/VLBuddyProtocol.h"
#include "App/VLBuddyUpdateProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/VLCoachMarkProtocol.h"
#include "Plover/ClientVersion.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "Wren/VLCoachMarkDefines.h"
#include "ps/IPSContext.h"

namespace {
constexpr std::int32_t kCoachMarkPriority = 101;
constexpr std::int32_t kCoachMarkCount = 1;
constexpr const char* kMySelfBuddyUpdatePath = "meeting/join-meeting/myself-buddy-update";

std::shared_ptr<VLCoachMarkProtocol> coachMarkService() {
  auto mainRouter = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>();
  return mainRouter ? mainRouter->singletonForProtocol<VLCoachMarkProtocol>() : nullptr;
}

std::shared_ptr<VLBuddyProtocol> buddyService() {
  return VLRouterCenter::shared().singletonForProtocol<VLBuddyProtocol>();
}

// Takes the flag query as a member pointer, so the null test and the comparison stand in one
// place. Only a result of exactly 1 is yes; no context, 0 or another number is no.
bool contextSays(int (ps::IPSContext::*query)()) {
  auto* context = VLSettingAccountTab::psContext();
  return context && (context->*query)() == 1;
}
}  // namespace

std::shared_ptr<VLSettingAccountTab> VLSettingAccountTab::shared() {
  return VLSingleton<VLSettingAccountTab>::shared([] {
    auto tab = std::make_shared<VLSettingAccountTab>();
    // Runs after make_shared because init() hands out strongSelf(this), which needs a shared_ptr
    // already owning the tab; the constructor would be too early.
    tab->init();
    return tab;
  });
}

void VLSettingAccountTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingAccountTab, IVLSmartRecognitionMgr>(
      VLClass<VLSettingAccountTab>{});
}

void VLSettingAccountTab::init() {
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VLLoginProtocol>(strongSelf(this));
  router.registerSingletonForProtocol<IVLSmartRecognitionMgr>(strongSelf(this));
  addBuddyListeners();
}

// The router no longer holds the tab once it goes, so only what is keyed by
// its address is taken back.
VLSettingAccountTab::~VLSettingAccountTab() {
  removeBuddyListeners();
  VLRouterCenter::shared().unregisterTartget<VLLoginProtocol>(this);
}

// Undoes init() while the tab is still alive: listeners, login target and singleton go first, then
// the base class cleans up. The destructor repeats the first two for a tab that goes without this
// call.
void VLSettingAccountTab::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  removeBuddyListeners();
  VLRouterCenter::shared().unregisterTartget<VLLoginProtocol>(this);
  VLRouterCenter::shared().removeSingletonForProtocol<IVLSmartRecognitionMgr>();
  VLSettingBaseTab::cleanUp();
}

void VLSettingAccountTab::createItem() {
  VL_CHECK_MAIN_THREAD();
  // One page per tab: a second call ends here, so the existing page and its state stay.
  if (item()) return;
  auto page = VLSettingAccountViewController::make();
  setItem(page);
  page->setTab(std::dynamic_pointer_cast<IVLSettingBaseTab>(shared_from_this()));
}

void VLSettingAccountTab::windowWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLSettingPageTab::windowWillAppear();
  if (auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingAccountTab>()) tab->updateTrail(false);
}

void VLSettingAccountTab::registerTab() {
  VL_CHECK_MAIN_THREAD();
  // The visibility test ignores the tab id and asks the page class, so it works before
  // createItem() has made a page.
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDAccount,
                              [](VLSettingTabID) { return VLSettingAccountViewController::isVisible(); });
}

void VLSettingAccountTab::updateTrail(bool reload) {
  VL_CHECK_MAIN_THREAD();
  auto record = info();
  // A row that is missing, hidden or without a visibility value keeps its badge as it is.
  if (!record || !record->visible().value_or(false)) return;
  // setTrail() is called only on a change: wanted with trail 0 gives 1, unwanted with trail 1
  // gives 0, and wanted with trail 1 calls nothing.
  bool wanted = isAvaliableVersionForNewBadge();
  if (wanted && record->trail() == 0)
    setTrail(1, reload);
  else if (!wanted && record->trail() != 0)
    setTrail(0, reload);
}

void VLSettingAccountTab::updateUserButton() {
  VL_CHECK_MAIN_THREAD();
  // Contact updates can arrive before createItem() has run; there is no page then and the call
  // does nothing.
  if (auto page = settingItem()) page->updateUserButton();
}

void VLSettingAccountTab::refreshNewDeviceList() {
  if (auto* api = VLSettingHelper::ptAppApi()) api->RefreshDataItems("", "UserDeviceList");
}

// The coach mark.

std::string VLSettingAccountTab::coachMarkTip() {
  VL_CHECK_MAIN_THREAD();
  bool voice = showVoiceBanner(), video = showVideoBaner();
  if (voice && video) return localizedString("LN_Use_Exist_Voice_Image_Desc_740471");
  if (voice) return localizedString("LN_Use_Exit_Voice_Desc_740471");
  if (video) return localizedString("LN_Use_Exist_Image_Desc_740471");
  if (isAudioSmartRecognitionEnable() && !isRegistedAudioSmartRecognition())
    return localizedString("LN_Cretae_SR_Voice_Recording_740471");
  return {};
}

bool VLSettingAccountTab::isCoachMarkAvailable() {
  VL_CHECK_MAIN_THREAD();
  if (!isSmartRecognitionEnable() || coachMarkTip().empty()) return false;
  auto service = coachMarkService();
  return service && service->isCoachMarkAvailableWithIdentifier(kCoachMark_SmartRecognitionToast);
}

void VLSettingAccountTab::markCoachMarkShowing() {
  VL_CHECK_MAIN_THREAD();
  if (auto service = coachMarkService()) {
    // Showing also counts as shown: both marks are set at once, without waiting for
    // markCoachMarkShown().
    service->markCoachMarkShowingWithIdentifier(kCoachMark_SmartRecognitionToast);
    service->markCoachMarkShownWithIdentifier(kCoachMark_SmartRecognitionToast);
  }
}

void VLSettingAccountTab::markCoachMarkShown() {
  VL_CHECK_MAIN_THREAD();
  if (auto service = coachMarkService()) service->markCoachMarkShownWithIdentifier(kCoachMark_SmartRecognitionToast);
}

void VLSettingAccountTab::registerCoachMark() {
  VL_CHECK_MAIN_THREAD();
  if (!isSmartRecognitionEnable()) return;
  if (auto service = coachMarkService())
    service->registerCoachMark(kCoachMark_SmartRecognitionToast, kCoachMarkPriority, kCoachMark_Version_6_6_10,
                               kCoachMark_Version_6_7_0, kCoachMarkCount);
}

// No flag test here, unlike registerCoachMark(): the mark can still be taken back after smart
// recognition has been switched off.
void VLSettingAccountTab::unregisterCoachMark() {
  VL_CHECK_MAIN_THREAD();
  if (auto service = coachMarkService()) service->unRegisterCoachMark(kCoachMark_SmartRecognitionToast);
}

// Picture editing.

void VLSettingAccountTab::didLogin() {
  VL_CHECK_MAIN_THREAD();
  auto service = VLSettingHelper::accountService();
  if (isServiceInterfaceMissing(service)) return;
  auto* profile = GetAccountProfile(service);
  bool change = profile->IsChangePictureEnabled() != 0;
  bool import = profile->IsImportPhotosFromDeviceEnable() != 0;
  VLSettingLog("IsChangePictureEnabled: %d, IsImportPhotosFromDeviceEnable: %d", change, import);
  // Editing needs both options: change 1 with import 0 gives !(true && false), so the panel is
  // disabled. didLogout() lifts this, so one account's limits don't outlast its session.
  VLEditAvatarPanel::setDisbled(!(change && import));
}

void VLSettingAccountTab::didLogout() {
  VL_CHECK_MAIN_THREAD();
  VLEditAvatarPanel::setDisbled(false);
}

// The user's own contact record.

void VLSettingAccountTab::addBuddyListeners() {
  auto service = buddyService();
  if (!service) return;
  // The service keeps these callbacks, so they hold the tab weakly; a strong capture would keep it
  // alive through its own listeners. The raw this is only the key by which removeBuddyListeners()
  // finds them.
  std::weak_ptr<VLSettingAccountTab> weak = strongSelf(this);
  service->addListenMySelfBuddyUpdateByTarget(this, [weak] {
    if (auto self = weak.lock()) self->onMySelfBuddyUpdate();
  });
  service->addListenAllBuddyListUpdateByTarget(this, [weak] {
    if (auto self = weak.lock()) self->updateUserButton();
  });
}

void VLSettingAccountTab::removeBuddyListeners() {
  if (auto service = buddyService()) service->removeAllListenByTarget(this);
}

// Tells three audiences in turn: listeners on the router, the event bus, then the page's button. A
// failed publish is logged and does not stop the button's update.
void VLSettingAccountTab::onMySelfBuddyUpdate() {
  VL_CHECK_MAIN_THREAD();
  VLRouterCenter::shared().posterForProtocol<VLBuddyUpdateProtocol>().post(
      [](VLBuddyUpdateProtocol& t) { t.mySelfBuddyUpdate(); });
  if (!VLXProcEventBus::fromPTBus()->publishCallToPath(kMySelfBuddyUpdatePath))
    VLSettingLog("Failed to publish %s", kMySelfBuddyUpdatePath);
  updateUserButton();
}

// The flags.

ps::IPSContext* VLSettingAccountTab::psContext() {
  auto appMgr = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return appMgr ? appMgr->ipsContext() : nullptr;
}

bool VLSettingAccountTab::isSmartRecognitionEnable() {
  // The general switch alone is not enough: with it on but both video and voice off, the answer is
  // still no.
  return contextSays(&ps::IPSContext::IsSmartRecognitionEnabled) &&
         (isVideoSmartRecognitionEnable() || isAudioSmartRecognitionEnable());
}
bool VLSettingAccountTab::isVideoSmartRecognitionEnable() {
  return contextSays(&ps::IPSContext::IsSmartRecognitionForVideoEnabled);
}
bool VLSettingAccountTab::isAudioSmartRecognitionEnable() {
  return contextSays(&ps::IPSContext::IsShowSmartRecognitionForVoiceEnabled);
}
bool VLSettingAccountTab::isRegistedVideoSmartRecognition() {
  return contextSays(&ps::IPSContext::IsSmartRecognitionImageRegistered);
}
bool VLSettingAccountTab::isRegistedAudioSmartRecognition() {
  return contextSays(&ps::IPSContext::IsSmartRecognitionVoiceRegistered);
}
bool VLSettingAccountTab::isVideoSmartRecognitionImageIdeal() {
  return contextSays(&ps::IPSContext::IsSmartRecognitionImageIdeal);
}
bool VLSettingAccountTab::isAgreedAudioRecognitionDisclaimer() {
  return contextSays(&ps::IPSContext::IsAgreedSmartRecognitionVoiceDisclaimer);
}
bool VLSettingAccountTab::isVHSNTEnrollmentForVoiceEnabled() {
  return contextSays(&ps::IPSContext::IsVHSNTEnrollmentForVoiceEnabled);
}
bool VLSettingAccountTab::isVHSNTForVoiceEnabled() { return contextSays(&ps::IPSContext::IsVHSNTForVoiceEnabled); }
bool VLSettingAccountTab::isOrchardSNTEnrollmentForVoiceEnabled() {
  return contextSays(&ps::IPSContext::IsOrchardSNTEnrollmentForVoiceEnabled);
}
bool VLSettingAccountTab::isOrchardSNTForVoiceEnabled() {
  return contextSays(&ps::IPSContext::IsOrchardSNTForVoiceEnabled);
}
bool VLSettingAccountTab::isVHSNTEnrollmentForVideoEnabled() {
  return contextSays(&ps::IPSContext::IsVHSNTEnrollmentForVideoEnabled);
}
bool VLSettingAccountTab::isVHSNTForVideoEnabled() { return contextSays(&ps::IPSContext::IsVHSNTForVideoEnabled); }

bool VLSettingAccountTab::canVoicePrint() { return !VLSettingHelper::isInMeeting(); }

bool VLSettingAccountTab::showVoiceBanner() {
  if (!isAudioSmartRecognitionEnable()) return false;
  // Example with Orchard offered but off and VHSNT not offered: an enrolled user gets true &&
  // !false, so the banner shows; a user not enrolled gets true && false, so it doesn't. Once
  // Orchard is on, both answers turn round.
  bool vhOffered = isVHSNTEnrollmentForVoiceEnabled(), vhOn = isVHSNTForVoiceEnabled();
  bool orchardOffered = isOrchardSNTEnrollmentForVoiceEnabled(), orchardOn = isOrchardSNTForVoiceEnabled();
  // Enrolled: offer the voice to the SNT enrolments still off. Not enrolled:
  // offer an SNT enrolment that is on.
  if (isRegistedAudioSmartRecognition()) return (orchardOffered && !orchardOn) || (vhOffered && !vhOn);
  return (vhOffered && vhOn) || (orchardOffered && orchardOn);
}

bool VLSettingAccountTab::showVideoBaner() {
  // Unlike the voice banner, this has no case for a user already enrolled: a registered image
  // hides it whatever the other flags say.
  return isVideoSmartRecognitionEnable() && !isRegistedVideoSmartRecognition() && isVHSNTEnrollmentForVideoEnabled() &&
         isVHSNTForVideoEnabled();
}

bool VLSettingAccountTab::isAvaliableVersionForNewBadge() {
  return isSmartRecognitionEnable() &&
         Bsk::IsCurrentVersionValid(kCoachMark_Version_6_6_0, kCoachMark_Version_6_6_10) == 1;
}
