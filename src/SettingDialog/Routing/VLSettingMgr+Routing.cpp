// How the Settings window is reached from outside: URL actions of the
// feature path "setting", the host's router events, the observers while the
// window is open, the two main-menu items, and the visibility message to the
// meeting side.

#include <cstdint>

#include "App/HostNotifications.h"
#include "App/VLCEventTrackerProtocol.h"
#include "App/VLMTSettingProtocol.h"
#include "App/VLSipCallProtocol.h"
#include "App/VLVappPTProtocol.h"
#include "App/VQApplication.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSWorkspace.h"
#include "Base/VLOndemandProtocol.h"
#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLMainProcessCall.h"
#include "Helper/VLSTMeetingHelper.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "Starling/VLRouterCenter.h"

namespace {

constexpr int kNebulonDownloadType = 6;
// Enabled is 0 and disabled is 3, so a bool cannot be passed to UpdateAppsItemShowState in their
// place.
constexpr std::int32_t kVappEnabled = 0;
constexpr std::int32_t kVappDisabled = 3;

// The handler's actions, numbered from 1 in this order (vl_urlActionInfo_<n>).
struct SettingURLAction {
  const char* actionName;
  // Ends in a colon for the actions whose function passes the payload on, and has none for those
  // that ignore it.
  const char* selectorName;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they work on
  // the target and payload they are given.
  void (*perform)(VLSettingMgr& target, const nlohmann::json& payload);
};

// The position is the action's number: "show" is the sixth row and so number 6. A new action goes
// at the end, since a row put in between would renumber those after it.
const SettingURLAction kSettingURLActions[] = {
    {"closeVideoTab", "closeVideoTab", [](VLSettingMgr& t, const nlohmann::json&) { t.closeVideoTab(); }},
    {"closeAudioTab", "closeAudioSettingWindowWhenAudioWizardStart",
     [](VLSettingMgr& t, const nlohmann::json&) { t.closeAudioSettingWindowWhenAudioWizardStart(); }},
    {"audioDeviceChanged", "onMeetingAudioDeviceChanged",
     [](VLSettingMgr& t, const nlohmann::json&) { t.onMeetingAudioDeviceChanged(); }},
    {"audio-device-changed-for-cci", "onMeetingAudioDeviceChangedForCCI",
     [](VLSettingMgr& t, const nlohmann::json&) { t.onMeetingAudioDeviceChangedForCCI(); }},
    {"delete-personalized-audio-signature", "onMeetingDeletePersonalizedAudioSignature:",
     [](VLSettingMgr& t, const nlohmann::json& p) { t.onMeetingDeletePersonalizedAudioSignature(p); }},
    {"show", "show", [](VLSettingMgr& t, const nlohmann::json&) { t.show(); }},
    {"show-with-tab-id",
     "showWithTabIDFromXProc:", [](VLSettingMgr& t, const nlohmann::json& p) { t.showWithTabIDFromXProc(p); }},
    {"show-with-page-type",
     "showWithPageTypeFromXProc:", [](VLSettingMgr& t, const nlohmann::json& p) { t.showWithPageTypeFromXProc(p); }},
    {"close", "close", [](VLSettingMgr& t, const nlohmann::json&) { t.close(); }},
};

}  // namespace

// URL-invocation handler.

nlohmann::json VLSettingMgr::vl_urlRequestInfo() {
  return {{"moduleName", VLURLInvocationModuleNamePT}, {"featurePath", "setting"}};
}

// The router knows the manager by its protocol, so the cast brings back the concrete class. It
// yields null when the router has none or the object is of another class.
std::shared_ptr<VLSettingMgr> VLSettingMgr::vl_urlSharedTarget() {
  return std::dynamic_pointer_cast<VLSettingMgr>(VLRouterCenter::shared().singletonForProtocol<IVLSettingMgr>());
}

// Registers descriptions of the actions without touching a manager. The target is looked up each
// time an action runs, and the shared pointer holds it until perform returns.
void VLSettingMgr::load() {
  VLURLHandlerClass handler{"VLSettingMgr", vl_urlRequestInfo(), {}};
  for (const auto& action : kSettingURLActions) {
    // Copies the function pointer, so the stored closure does not depend on the loop variable.
    auto perform = action.perform;
    handler.actions.push_back({action.actionName, action.selectorName, [perform](const nlohmann::json& payload) {
                                 if (auto target = vl_urlSharedTarget())
                                   perform(*target, payload);
                                 else
                                   VLSettingLog("[VLSettingMgr] IVLSettingMgr not available");
                               }});
  }
  VLURLInvocationCenter::shared().registerHandlerClass(std::move(handler));
}

void VLSettingMgr::closeVideoTab() {
  if (auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingVirtualTab>()) tab->closeVideoTab();
}

void VLSettingMgr::closeAudioSettingWindowWhenAudioWizardStart() {
  // A stand-alone meeting has no Settings window of its own: the main process runs this action.
  if (VQApplication::isRunAsStandaloneMeeting()) {
    // The path is the feature path "setting" plus the action name "closeAudioTab" from the table
    // above, so the main process arrives at this same method. Renaming that action means changing
    // the path too.
    VLPublishToMainProcess("setting/closeAudioTab");
    return;
  }
  auto audio = VLRouterCenter::shared().singletonForProtocol<IVLSettingAudioTab>();
  // Closes the whole window, but just when the audio page is the one showing; with another page in
  // front it stays open.
  if (audio && audio->isShowing()) close();
}

void VLSettingMgr::onMeetingAudioDeviceChanged() {
  if (auto sip = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>()) sip->onAudioDeviceUpdated();
}

void VLSettingMgr::onMeetingAudioDeviceChangedForCCI() {
  if (auto sip = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>()) sip->onAudioDeviceUpdatedForCCI();
}

// A payload without a usable "manual" value counts as false.
void VLSettingMgr::onMeetingDeletePersonalizedAudioSignature(const nlohmann::json& payload) {
  VLPSAudioMgr::notifyDeletePersonalizedAudioSignatureToPhoneAndCCI(
      NSJSONPayload(payload).boolean("manual").value_or(false));
}

void VLSettingMgr::showWithTabIDFromXProc(const nlohmann::json& payload) {
  // Tests whether the value is present, not whether it is non-zero, so a tabID of 0 still goes to
  // showWithTabID.
  if (auto tabID = NSJSONPayload(payload).integer<std::int64_t>("tabID"))
    showWithTabID(*tabID);
  else
    show();
}

void VLSettingMgr::showWithPageTypeFromXProc(const nlohmann::json& payload) {
  NSJSONPayload reader(payload);
  auto pageType = reader.integer<std::int32_t>("pageType");
  // Without a page type the window level and the context are ignored as well, and the window opens
  // as it does for "show".
  if (!pageType) {
    show();
    return;
  }
  // Set before the page is shown, so the window comes up at the requested level. Without the key
  // the level stays as it is.
  if (auto level = reader.integer<long>("windowLevel")) setWindowLevel(*level);
  const auto* context = reader.value("context");
  showSettingWithType(*pageType, context ? *context : nlohmann::json());
}

// Router targets.

void VLSettingMgr::onVappEnableStatusChanged(bool enabled) {
  auto& router = VLRouterCenter::shared();
  auto vapp = router.singletonForProtocol<VLVappPTProtocol>();
  // All three conditions must hold: the caller's flag, a vapp object and its auto-open feature.
  // With enabled true but the feature off, the model gets kVappDisabled and the app list is not
  // refreshed.
  bool effective = enabled && vapp && vapp->getAutoOpenAppsFeatureEnable();
  if (auto* model = CMeetingSettingDataModel::GetInstance())
    model->UpdateAppsItemShowState(effective ? kVappEnabled : kVappDisabled);
  // Past this point vapp is known to be non-null, because effective includes that test; the list
  // call below relies on it.
  if (!effective) return;
  if (auto meeting = router.singletonForProtocol<IVLSettingMeetingTab>())
    meeting->updateVeltAppsWithDatas(vapp->getInstallAppsList());
}

bool VLSettingMgr::sinkRingtoneCheckUpdate(const Bsk::CStringT<char>& checkValue,
                                           const Bsk::CStringT<char>& downloadURL, const Bsk::CStringT<char>&,
                                           const Bsk::CStringT<char>& requestID, std::int32_t result) {
  // The third string is ignored. The method returns true whatever the result code says; the code
  // itself is passed to the helper.
  VLSettingRingToneHelper::shared()->onRingtoneCheckUpdated(checkValue.str(), downloadURL.str(), requestID.str(),
                                                            result);
  return true;
}

void VLSettingMgr::onVirtualBackgroundSettingStatusChanged() { quitSearching(true); }

void VLSettingMgr::onCallStatusChange(long status) {
  // Just status 0 starts the download, and not when the type is already installed.
  if (status != 0) return;
  auto ondemand = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (!ondemand) return;
  if (ondemand->isInstalledForType(kNebulonDownloadType)) {
    VLSettingLog("Nebulon download ignored");
    return;
  }
  // Both callbacks capture nothing and merely log, so they do not depend on the manager still
  // being alive when they run.
  ondemand->downloadForType(
      kNebulonDownloadType,
      [](VLDownloadStage stage, double process) {
        VLSettingLog("Nebulon download progress: %f, stage: %d", process, static_cast<int>(stage));
      },
      [](VLDownloadResult result, NSErrorPtr error) {
        VLSettingLog("Nebulon download result: %d, error: %s", static_cast<int>(result),
                     error ? error->localizedDescription().c_str() : "(null)");
      });
}

void VLSettingMgr::machineWillSleep() {
  if (isWindowLoadedAndVisible()) close();
}

void VLSettingMgr::chatUIDidLoad() {
  if (!isWindowLoadedAndVisible()) return;
  // Keeps the current selection across the reload. With no item selected, VLSettingTabIDNone is
  // passed.
  auto item = selectedItem();
  reloadTabsWithTabID(item ? item->tabID() : VLSettingTabIDNone, {}, true);
}

void VLSettingMgr::didLogin() { close(); }

void VLSettingMgr::didLogout() {
  // Comes first, so the window is told to close while VLEncryptIdentifyMgr still has its instance.
  close();
  VLEncryptIdentifyMgr::releaseInstance();
}

// Observers while the window is open.

void VLSettingMgr::addNotificationObservers() {
  // The notification centres keep the closures, so a strong pointer in them would keep the manager
  // alive. With a weak one, a notification that arrives after the manager is gone does nothing.
  std::weak_ptr<VLSettingMgr> weak = strongSelf(this);
  auto& center = NSNotificationCenter::defaultCenter();
  center.addObserver(this, kNoti_PTProcessShouldTerminate, nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->processWillTerminateNotification(note);
  });
  center.addObserver(this, kParam_ConfNotifyPTCloseSetting, nullptr, [weak](const NSNotification& note) {
    if (auto self = weak.lock()) self->closeSettingNotification(note);
  });
  // AppKit posts the sleep notification on the workspace's own centre; an observer on the default
  // centre would not receive it.
  NSWorkspace::sharedWorkspace().notificationCenter().addObserver(this, NSWorkspaceWillSleepNotification, nullptr,
                                                                  [weak](const NSNotification& note) {
                                                                    if (auto self = weak.lock())
                                                                      self->machineWillSleepNotification(note);
                                                                  });
}

// Mirrors addNotificationObservers: each name must be removed from the centre it was added to, so
// an observer added there needs its line here.
void VLSettingMgr::removeNotificationObservers() {
  auto& center = NSNotificationCenter::defaultCenter();
  center.removeObserver(this, kNoti_PTProcessShouldTerminate);
  center.removeObserver(this, kParam_ConfNotifyPTCloseSetting);
  NSWorkspace::sharedWorkspace().notificationCenter().removeObserver(this, NSWorkspaceWillSleepNotification);
}

void VLSettingMgr::processWillTerminateNotification(const NSNotification&) { close(); }

void VLSettingMgr::closeSettingNotification(const NSNotification& notification) {
  VLSettingLog("[VLSettingMgr] closeSettingNotification");
  // Closes the video tab for the camera control object alone; with another object the notification
  // is just logged.
  if (notification.object == kParam_CameraControl) closeVideoTab();
}

void VLSettingMgr::machineWillSleepNotification(const NSNotification&) { close(); }

// Visibility message.

void VLSettingMgr::postSettingWindowVisibility(bool isVisible) {
  VLSettingLog("[VLSettingMgr] setting window visible = %d", isVisible ? 1 : 0);
  // One route or the other, never both: with multi-process meetings the state goes over the event
  // bus, otherwise by a direct call to the meeting protocol, if the router has it.
  if (VQApplication::vl_isMultiProcessMeetingEnabled()) {
    VLXProcEventBus::fromPTBus()->publishCallToPath("meeting/setting/pt-window-status-change",
                                                    {{"isVisible", isVisible}});
    return;
  }
  if (auto meeting = VLRouterCenter::shared().singletonForProtocol<VLMTSettingProtocol>())
    meeting->ptWindowStatusChange(isVisible);
}

// Main menu.

bool VLSettingMgr::isValidForMenuItem(unsigned long menuItemID, NSMenuItem* menuItem) {
  switch (menuItemID) {
    case 1:
      return true;
    case 29: {
      // Both conditions are needed before the item is shown. In a meeting without the web setting
      // it is hidden and reported as not valid.
      if (VLSettingHelper::isInMeeting() && VLSTMeetingHelper::isWebEnableAutoHideInterfaces()) {
        bool notAllowed = false;
        // Fills notAllowed besides returning the tick. With checked and notAllowed both true, the
        // item is visible and ticked, yet the result is false.
        bool checked = VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(&notAllowed);
        if (menuItem) {
          menuItem->setState(checked ? NSControlStateValueOn : NSControlStateValueOff);
          // Undoes an earlier call that hid the item outside a meeting. The return value does not
          // depend on menuItem, which may be null.
          menuItem->setHidden(false);
        }
        return !notAllowed;
      }
      if (menuItem) menuItem->setHidden(true);
      return false;
    }
    default:
      return false;
  }
}

// Handles the same two ids as isValidForMenuItem, so a new item needs a branch in both. Other ids
// are just logged.
void VLSettingMgr::menuItemClicked(unsigned long menuItemID, NSMenuItem*) {
  VLSettingLog("menuType = %lu", menuItemID);
  if (menuItemID == 29) {
    VLSTMeetingHelper::toggleAutoHideInterfaces();
  } else if (menuItemID == 1) {
    // Tracking is optional: without a tracker the window still opens.
    if (auto tracker = VLRouterCenter::shared().classForProtocol<VLCEventTrackerProtocol>())
      tracker->trackSettingInteractionWithSource(6, 43, 31, 102, nullptr);
    showAccordingToMainTabs();
  }
}
