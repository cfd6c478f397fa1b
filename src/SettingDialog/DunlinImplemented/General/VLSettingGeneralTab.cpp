/*
 * Connects the General settings panel to the rest of the app through one shared data model. User
 * actions arrive as numbered events in onSettingUIEvent and go out to the theme, router, phone and
 * policy services. Changes from those services come back through the router callbacks and the
 * appearance notification, which copy the current state into the model. Router callbacks need
 * startObserve to have run, while the appearance observer lives from construction until cleanUp.
 * Methods that write the model first check that they run on the main thread.
 */
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"

#include <utility>
#include <vector>

#include "App/IPTPhoneService.h"
#include "App/VLPTAIKProtocol.h"
#include "App/VLVappHelperProtocol.h"
#include "App/VLVappPTProtocol.h"
#include "App/VQApplication.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Base/VLSingleton.h"
#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLSTPTHelper.h"
#include "Helper/VLSTPhoneHelper.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Merlin/VLLogger.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Osprey/IVLMiniTabsMgr.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Plover/PolicyStore.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLToast.h"
#include "Starling/VLUtil.h"
#include "Theme/IVLThemeMgr.h"

namespace {
constexpr const char* kAppearanceDidChange = "VeltAppearanceDidChange";
constexpr vpref::vPolicyId kPolicyOrchard = 45;
constexpr vpref::vPolicyId kPolicySkinTone = 425;

// The General panel's events.
enum : std::uint32_t {
  kEventClearAppsData = 2,
  kEventResetNavigationBar = 3,
  kEventAppearance = 4,
  kEventSkinTone = 8,
  kEventOrchardPolicy = 9,
  kEventDataViewer = 10,
  kEventMeetingAssistant = 14,
  kEventPhoneAssistant = 15,
  kEventPhoneAssistantHide = 16,
  kEventRestart = 23,
  kEventAssistantOnboarding = 24,
};

// The assistant options the phone service takes.
enum : std::int32_t { kAssistantMeeting = 1, kAssistantPhone = 2, kAssistantPhoneHide = 3 };

CGeneralSettingDataModel& model() { return *CGeneralSettingDataModel::GetInstance(); }

// The panel's choice: 1 light, 2 dark, 3 follow the system.
int choiceForUserAppearance(long appearance) { return appearance == 2 ? 2 : appearance == 1 ? 1 : 3; }
// Reverses the mapping above, so a stored 0 becomes choice 3 and turns back into 0. A choice other
// than 2 or 3 falls to 1, the light appearance.
long userAppearanceForChoice(std::int64_t choice) { return choice == 3 ? 0 : choice == 2 ? 2 : 1; }

// Shared last step of the three assistant toggles. It does no lock or visibility check of its own,
// so callers that need one must make it first.
void sendAssistantOption(std::int32_t kind, bool on, const char* what) {
  const std::string line = NSStringWithFormat("switch Velt Assistant %s to %d", what, on);
  VLLogger::getLogger()->ts_infoLog(line, "ChatUI", VL_LOG_FUNCTION.view(), __LINE__);
  VLLogger::getLogger()->infoLog(line + std::to_string(on));  // the trace line
  VLLogger::getLogger()->ptMemoryLog(line + std::to_string(on));
  // The switch is logged before this lookup, so the attempt leaves a trace even when there is no
  // phone module and nothing is sent.
  auto* phone = VLSettingHelper::PBXModule();
  if (!phone) return;
  // Sends a single kind and value pair; turning the phone assistant on sends {2, 1}, turning it
  // off sends {2, 0}.
  phone->UpdateVeltAssistantOptions({{kind, on ? 1 : 0}});
}
}  // namespace

VLSettingGeneralTab::VLSettingGeneralTab() {
  // The callback captures nothing and calls a static method, so it doesn't depend on this object's
  // state. The object's address still serves as the observer key that cleanUp uses to remove it.
  NSNotificationCenter::defaultCenter().addObserver(this, kAppearanceDidChange, nullptr,
                                                    [](const NSNotification&) { updateColorThemeStatus(); });
}

std::shared_ptr<VLSettingGeneralTab> VLSettingGeneralTab::shared() {
  return VLSingleton<VLSettingGeneralTab>::shared();
}

void VLSettingGeneralTab::load() {
  // Binds the interface to this class in the router, so that code can ask for the tab by
  // IVLSettingGeneralTab without naming the concrete type.
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingGeneralTab>(VLClass<VLSettingGeneralTab>{});
}

void VLSettingGeneralTab::registerTab() {
  VL_CHECK_MAIN_THREAD();
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDGeneral);
}

void VLSettingGeneralTab::cleanUp() {
  VL_CHECK_MAIN_THREAD();
  // Undoes the registration made in the constructor. stopObserve covers just the four router
  // protocols, so this one has to be removed separately.
  NSNotificationCenter::defaultCenter().removeObserver(this, kAppearanceDidChange);
  stopObserve();
  // The base cleanup comes last, after this class has dropped its own registrations.
  VLSettingPageTab::cleanUp();
}

// Subscribes to the four router protocols whose callbacks keep the model current. The object must
// already be owned by a shared_ptr, because shared_from_this throws without one; for the same
// reason this can't be called from the constructor.
void VLSettingGeneralTab::startObserve() {
  VL_CHECK_MAIN_THREAD();
  auto self = std::dynamic_pointer_cast<VLSettingGeneralTab>(shared_from_this());
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VLSTPolicyUpdateProtocol>(self);
  router.registerTartget<VLSTUserStatusProtocol>(self);
  router.registerTartget<VLVappStatusProtocol>(self);
  router.registerTartget<VLVappInstanceEventsProtocol>(self);
  observing_ = true;
}

// Mirrors startObserve protocol by protocol. A protocol added there needs its counterpart here, or
// the router keeps a registration after observing_ has become false.
void VLSettingGeneralTab::stopObserve() {
  VL_CHECK_MAIN_THREAD();
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<VLSTPolicyUpdateProtocol>(this);
  router.unregisterTartget<VLSTUserStatusProtocol>(this);
  router.unregisterTartget<VLVappStatusProtocol>(this);
  router.unregisterTartget<VLVappInstanceEventsProtocol>(this);
  observing_ = false;
}

// Routes one panel event to its handler. A null event is dropped and an unknown id does nothing.
// The type read from arg1 depends on the id: an integer for appearance, a boolean for the toggles
// and restart.
void VLSettingGeneralTab::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  VL_CHECK_MAIN_THREAD();
  if (!eventParam) return;
  const auto& arg = eventParam->arg1;
  auto& router = VLRouterCenter::shared();
  switch (eventParam->eventId) {
    case kEventClearAppsData:
      if (auto vapp = router.singletonForProtocol<VLVappPTProtocol>()) {
        auto settings = settingWindow();
        // The window is passed as null when there is no settings window, so the clear request
        // still goes through.
        vapp->clearAppDataBtnClick(settings ? settings->window() : nullptr);
      }
      break;
    case kEventResetNavigationBar: {
      auto settings = settingWindow();
      // The toast, the tab reset and the spoken message don't depend on each other; without a
      // settings window the toast is skipped but the tab order is still reset.
      if (auto toasts = settings ? settings->toastCoordinator() : nullptr) {
        auto toast =
            VLToast::toastWithType(VLToastTypeConfirmation, localizedString("LN_VUIST_Navigation_Bar_Reset_819462"));
        toast->setAutoDisappear(true);  // a temporary toast
        toasts->addToast(toast);
      }
      if (auto mainRouter = router.singletonForProtocol<IVLPTRouterCenter>())
        if (auto tabs = mainRouter->singletonForProtocol<IVLMiniTabsMgr>()) tabs->resetTabItemsOrderToDefault();
      VLSpeecher::speakString("navigation is reset");
      break;
    }
    case kEventAppearance: {
      // Converts the panel's choice to the app's value before comparing, since the two scales
      // differ: choice 3 must be compared as 0.
      const long to = userAppearanceForChoice(arg.intValue());
      const long current = VQApplication::userAppearance();
      if (current != to) onAppearanceChanged(current, to);
      // Runs even when the appearance is unchanged, so the sidebar controls are brought back in
      // line with the current mode.
      updateSidebarAppearance(false);
      break;
    }
    case kEventSkinTone:
      NSNotificationCenter::defaultCenter().postNotificationName("SKIN_TONE_CHANGED");
      break;
    case kEventOrchardPolicy:
      // Writes the policy as 1 or 0; updateVeltOrchardSetting reads the same policy id back into
      // the model.
      Bsk::UpdateUserSettingAsBoolean(kPolicyOrchard, arg.boolValue() ? 1 : 0, 1);
      break;
    case kEventDataViewer:
      VLNetworkDiagnosticManager::sharedInstance()->openDataViewerTab();
      break;
    case kEventMeetingAssistant:
      onAssistant4MeetingChanged(arg.boolValue());
      break;
    case kEventPhoneAssistant:
      onAssistant4PhoneChanged(arg.boolValue());
      break;
    case kEventPhoneAssistantHide:
      onAssistant4PhoneHideChanged(arg.boolValue());
      break;
    case kEventRestart:
      // A false argument means no restart. The request is queued on the main queue rather than run
      // here, so this handler returns before the restart begins.
      if (arg.boolValue())
        dispatch_async(dispatch_get_main_queue(), [] {
          VLURLInvocationCenter::shared().invoke(VLURLInvocationModuleNamePT, "pt/command-hub/restart-application");
        });
      break;
    case kEventAssistantOnboarding:
      onManageAISidekick();
      break;
    default:
      break;
  }
}

// Router events.

void VLSettingGeneralTab::policyUpdate(std::int32_t policyId) {
  VL_CHECK_MAIN_THREAD();
  // The skin tone policy needs an extra refresh of the emoji state. Every policy id, 425 included,
  // is then passed on to the model.
  if (policyId == kPolicySkinTone) model().RefreshEmojiSkinTone();
  model().OnUpdatesPolicyUpdated(policyId);
}

void VLSettingGeneralTab::onUserVeltAssistantOptionChanged() {
  VL_CHECK_MAIN_THREAD();
  const bool meeting = isShowVeltAssistantForMeeting();
  const bool phone = isShowVeltAssistantForPhone();
  model().meetingAssistantShown.Set(meeting, false);
  model().phoneAssistantShown.Set(phone, false);
  // The hide-on-idle row is shown when at least one of the two assistants is, so it disappears
  // only when both are hidden.
  model().hideOnIdleShown.Set(meeting || phone, false);
}

void VLSettingGeneralTab::onUserVeltAssistantMeetingOptionChanged() {
  VL_CHECK_MAIN_THREAD();
  model().meetingAssistantValue.Set(VLSTPhoneHelper::isWebEnableVeltAssistantForMeeting(), false);
  // The model holds "enabled" while the helper reports "locked", hence the negation: a locked
  // setting still shows its value but can't be edited.
  model().meetingAssistantEnabled.Set(!VLSTPhoneHelper::isWebLockedVeltAssistantForMeeting(), false);
}

void VLSettingGeneralTab::onUserVeltAssistantPhoneOptionChanged() {
  VL_CHECK_MAIN_THREAD();
  model().phoneAssistantValue.Set(VLSTPhoneHelper::isWebEnableVeltAssistantForPhone(), false);
  const bool unlocked = !VLSTPhoneHelper::isWebLockedVeltAssistantForPhone();
  model().phoneAssistantEnabled.Set(unlocked, false);
  // Hide-on-idle has no lock of its own here; it follows the phone assistant's lock, so both rows
  // change together.
  model().hideOnIdleEnabled.Set(unlocked, false);
}

void VLSettingGeneralTab::onUserVeltAssistantPhoneHideOptionChanged() {
  VL_CHECK_MAIN_THREAD();
  model().hideOnIdleValue.Set(VLSTPhoneHelper::isWebEnableHideVeltPhoneAssistantOnIdle() ? 1 : 0, false);
}

// The flag passed in is ignored; the state is read again from the helper, so this path and a
// direct refresh give the same result.
void VLSettingGeneralTab::onVappEnableStatusChanged(bool) {
  VL_CHECK_MAIN_THREAD();
  updateVeltAppsSetting();
}

void VLSettingGeneralTab::updateCookieClearDate(const std::string& date) {
  VL_CHECK_MAIN_THREAD();
  // An empty date leaves the model as it was, so a date already shown stays visible.
  if (date.empty()) return;
  model().cookieClearDateShown.Set(true, false);
  model().cookieClearDate.Set(date, false);
}

// Class operations.

bool VLSettingGeneralTab::isShowVeltAssistant() {
  VL_CHECK_MAIN_THREAD();
  return VLSTPhoneHelper::isWebEnableVeltAssistant();
}

bool VLSettingGeneralTab::isShowVeltAssistantForMeeting() {
  VL_CHECK_MAIN_THREAD();
  return isShowVeltAssistant() && VLSTPhoneHelper::isSupportVeltAssistentForMeeting();
}

// Needs the general assistant switch, permission to call from the Mac, and either of the two power
// user kinds. Failing any of these hides the row and makes onAssistant4PhoneChanged refuse the
// toggle.
bool VLSettingGeneralTab::isShowVeltAssistantForPhone() {
  VL_CHECK_MAIN_THREAD();
  return isShowVeltAssistant() && VLSTPhoneHelper::isAllowCallForMac() &&
         (VLSTPhoneHelper::isBasicPowerUserEnable() || VLSTPhoneHelper::isPowerUserEnable());
}

void VLSettingGeneralTab::updateAppearanceStatus() {
  VL_CHECK_MAIN_THREAD();
  model().userAppearanceSupported.Set(VQApplication::isSupportUserAppearance(), true);
  model().appearanceChoice.Set(choiceForUserAppearance(VQApplication::userAppearance()), false);
}

// Brings the model in line with the mode in effect, after either a notification or a change made
// in the panel. Without appearance support the dark and light values are left alone, but the
// sidebar rows are still refreshed.
void VLSettingGeneralTab::updateColorThemeStatus() {
  VL_CHECK_MAIN_THREAD();
  if (VQApplication::isSupportUserAppearance()) {
    const bool dark = VQApplication::isDarkMode();
    model().SetAppInDarkMode(dark);
    model().lightAppearance.Set(!dark, false);
  }
  updateLeftSidebarInitValues();
}

void VLSettingGeneralTab::updateLeftSidebarInitValues() {
  VL_CHECK_MAIN_THREAD();
  if (VLSettingHelper::isLogin() && VLSTChatHelper::chatEnabled()) {
    model().sidebarAppearanceShown.Set(true, false);
    // Enabled is set first because updateSidebarAppearance may turn it off again in dark mode; in
    // the opposite order the row would stay editable there. Without appearance support that call
    // returns early and this value stands.
    model().sidebarAppearanceEnabled.Set(true, false);
    updateSidebarAppearance(false);
  } else {
    model().sidebarAppearanceShown.Set(false, false);
  }
}

// Dark mode locks the sidebar choice at 0. In light mode the row is editable and an index of 0
// gives choice 1, while any other index gives choice 0. updateFlag is handed on to the choice
// alone, not to the enabled state.
void VLSettingGeneralTab::updateSidebarAppearance(bool updateFlag) {
  VL_CHECK_MAIN_THREAD();
  if (!VQApplication::isSupportUserAppearance()) return;
  if (VQApplication::isDarkMode()) {
    model().sidebarAppearanceEnabled.Set(false, true);
    model().sidebarAppearanceChoice.Set(0, updateFlag);
  } else {
    model().sidebarAppearanceEnabled.Set(true, true);
    model().sidebarAppearanceChoice.Set(VLSTPTHelper::indexOfDarkLight() == 0 ? 1 : 0, updateFlag);
  }
}

void VLSettingGeneralTab::updateVeltAppsSetting() {
  VL_CHECK_MAIN_THREAD();
  auto vapp = VLRouterCenter::shared().singletonForProtocol<VLVappHelperProtocol>();
  if (!vapp) return;
  // State 0 is the enabled one, so any other value switches the apps setting off in the model.
  // Without a helper the previous value is kept.
  model().appsEnabled.Set(vapp->getVappEnableState() == 0, false);
}

void VLSettingGeneralTab::updateEmojiToneSetting() {
  VL_CHECK_MAIN_THREAD();
  model().RefreshEmojiSkinTone();
}

void VLSettingGeneralTab::updateVeltOrchardSetting() {
  VL_CHECK_MAIN_THREAD();
  // Starts as true, so the setting shows as on if the query leaves the variable unwritten.
  bool value = true;
  Bsk::QueryBooleanPolicyValueFromMemory(kPolicyOrchard, value);
  model().policy45.Set(value, false);
  model().dataViewerAvailable.Set(VLNetworkDiagnosticAdapter::diagnosticBundleInstalled(), true);
}

// Refreshes visibility, values and locks of the assistant rows in one pass, where the onUser
// callbacks above each update just a part.
void VLSettingGeneralTab::updateVeltAssistantsStatus() {
  VL_CHECK_MAIN_THREAD();
  const bool meeting = isShowVeltAssistantForMeeting();
  const bool phone = isShowVeltAssistantForPhone();
  model().meetingAssistantShown.Set(meeting, false);
  model().phoneAssistantShown.Set(phone, false);
  model().hideOnIdleShown.Set(meeting || phone, false);
  model().UpdateVeltAssistant(true);
  model().hideOnIdleValue.Set(VLSTPhoneHelper::isWebEnableHideVeltPhoneAssistantOnIdle() ? 1 : 0, false);
  model().hideOnIdleEnabled.Set(!VLSTPhoneHelper::isWebLockedVeltAssistantForPhone(), false);
}

// Both values use the app's scale (0, 1, 2), not the panel's, so callers must convert first.
void VLSettingGeneralTab::onAppearanceChanged(long current, long to) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLog("onAppearanceChanged from %ld to %ld", current, to);
  if (!VQApplication::isSupportUserAppearance()) return;
  if (VQApplication::isRunAsStandaloneMeeting()) {
    // A standalone meeting publishes the change on the bus to the PT process instead of applying
    // it through the local theme manager.
    VLXProcEventBus::toPTBus()->publishCallToPath("theme/apply-user-appearance", {{"userAppearance", to}});
  } else if (auto theme = VLRouterCenter::shared().singletonForProtocol<IVLThemeMgr>()) {
    theme->applyUserAppearance(to);
  }
  VLSpeecher::speakString(localizedString("LN_AU_ACC_Selected_484710"));
  // Runs after the new appearance has been requested, so that the model is refreshed from what the
  // application then reports rather than from the requested value.
  updateColorThemeStatus();
}

void VLSettingGeneralTab::onAssistant4MeetingChanged(bool on) {
  VL_CHECK_MAIN_THREAD();
  if (!isShowVeltAssistantForMeeting() || VLSTPhoneHelper::isWebLockedVeltAssistantForMeeting()) {
    // The panel has already moved the toggle, so a refused change writes the opposite value: a
    // refused switch to on sets false. Nothing is sent to the phone service.
    model().meetingAssistantValue.Set(!on, false);  // turns the toggle back
    return;
  }
  sendAssistantOption(kAssistantMeeting, on, "Meeting");
}

void VLSettingGeneralTab::onAssistant4PhoneChanged(bool on) {
  VL_CHECK_MAIN_THREAD();
  // Checks the same conditions that hide or lock the row, so an event that arrives after they
  // changed is still refused.
  if (!isShowVeltAssistantForPhone() || VLSTPhoneHelper::isWebLockedVeltAssistantForPhone()) {
    model().phoneAssistantValue.Set(!on, false);
    return;
  }
  sendAssistantOption(kAssistantPhone, on, "Phone");
}

// Unlike the other two toggles, this one passes the change on without checking visibility or the
// phone lock.
void VLSettingGeneralTab::onAssistant4PhoneHideChanged(bool on) {
  VL_CHECK_MAIN_THREAD();
  sendAssistantOption(kAssistantPhoneHide, on, "Phone Hide");
}

void VLSettingGeneralTab::onManageAISidekick() {
  VL_CHECK_MAIN_THREAD();
  // Does nothing when no object is registered for the protocol.
  if (auto aik = VLRouterCenter::shared().singletonForProtocol<VLPTAIKProtocol>()) aik->manageAIKOnboarding();
}
