/*
 * Connects the meeting panel to the services behind its switches. Each time the view appears, the
 * shared model is filled from the current push-to-talk state and the installed components; events
 * from the Settings window and from a meeting then run through one handler. Hand-gesture capture
 * lives in the video service and may first need a download, whose outcome is written to both
 * service and model. Policy updates change the stored push-to-talk state.
 */
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"

#include "Base/VLDownloadViewMgrProtocol.h"
#include "Base/VLOndemandProtocol.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Kestrel/VLHotkeyDefines.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/PolicyStore.h"
#include "SettingAPI/VLSettingTabID.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/NSUserDefaults+VLHotkey.h"
#include "Starling/VLHotkeyConfiguration.h"
#include "Starling/VLRouterCenter.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"

namespace {
constexpr const char* kAnimationComponent = "Lottie.framework";
constexpr VLDownloadType kHandGestureComponent = VLDownloadTypePinhole;

CMeetingSettingDataModel* model() { return CMeetingSettingDataModel::GetInstance(); }

bool pushToTalkState() { return VLHotkeyConfiguration::getHotkeyState(kVLHotkeyPushToTalk, false); }

void storePushToTalk(bool on) { hotkeyUserDefaults()->setBool(on, HKStateId(kVLHotkeyPushToTalk)); }

// Null when the video agent is missing, so callers test the result before use.
ps::IPSVideoConfig* videoConfig() {
  auto* agent = VLPSMgr::appMgrForScene(1)->ipsVideoAgent();
  return agent ? agent->GetVideoConfig() : nullptr;
}

// A missing on-demand manager counts as "not installed".
bool componentInstalled() {
  auto manager = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  return manager && manager->isInstalledForType(kHandGestureComponent);
}
}  // namespace

void VLSettingMeetingController::init() { registerForPolicies(); }

void VLSettingMeetingController::registerForPolicies() {
  // The router keeps one registration per target.
  VLRouterCenter::shared().registerTartget<VLSTPolicyUpdateProtocol>(strongSelf(this));
}

// Types 10 to 14 share the Meeting tab. A value not listed, such as 3, opens General, so an
// unknown type still leads to a page.
std::int32_t VLSettingMeetingController::tabIDForMeetingSettingType(MeetingSettingType type) {
  switch (type) {
    case 1:
      return VLSettingTabIDVideo;
    case 2:
      return VLSettingTabIDAudio;
    case 4:
      return VLSettingTabIDRecording;
    case 5:
      return VLSettingTabIDShare;
    case 7:
      return VLSettingTabIDAccessibility;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
      return VLSettingTabIDMeeting;
    default:
      return VLSettingTabIDGeneral;
  }
}

void VLSettingMeetingController::vlViewWillAppear() {
  auto* m = model();
  VLSettingActivateDataModel(m);
  // Cleared on appearing and again on disappearing, so the page opens in basic mode; a search
  // result that needs advanced mode sets it after the page was selected.
  m->advancedMode.Set(false, true);
  m->pushToTalk.Set(pushToTalkState(), false);
  // Only absence is written; when the bundle is found, the model's flag is left as it was.
  if (VQBundleHelper::getBundleWithComponentName(kAnimationComponent, false).empty())
    m->animationComponentPresent.Set(false, false);
  // Capture cannot work without its component, so the switch must not show as on.
  if (!componentInstalled()) m->handGestureCapture.Set(false, false);
  refreshModelUI();
  registerForPolicies();
}

void VLSettingMeetingController::vlViewWillDisappear() { model()->advancedMode.Set(false, true); }

void VLSettingMeetingController::setVUIAdvanceMode(bool advanced) { model()->advancedMode.Set(advanced, true); }

bool VLSettingMeetingController::DunlinAdvanceMode() { return model()->advancedMode.Get(); }

void VLSettingMeetingController::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  handleSettingUIEvent(eventParam, false);
}

void VLSettingMeetingController::onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) {
  handleSettingUIEvent(eventParam, true);
}

// Both entry points end here, and an event is handled alike wherever it came from.
void VLSettingMeetingController::handleSettingUIEvent(VUIClientSettingEventParam* eventParam, bool) {
  if (!eventParam) return;
  switch (eventParam->eventId) {
    case kEventOpenSettingTab: {
      // Either process: the main process's Settings window opens the tab.
      auto tabID = tabIDForMeetingSettingType(eventParam->arg1.intValue());
      VLXProcEventBus::toPTBus()->publishCallToPath("setting/show-with-tab-id", {{"tabID", tabID}});
      break;
    }
    case kEventHandGesture:
      // The click is a toggle whose direction comes from the video service, not from the event.
      // Enabled: switch off. Disabled with the component installed: switch on. Disabled without
      // it: the check in the next condition itself starts the download prompt, and the switch goes
      // back to off.
      if (isHandGestureCaptureEnabledOfLocalSetting()) {
        enableHandGestureCapture(0);
      } else if (!checkPinHoleForHandGestureInWindow(nullptr)) {
        enableHandGestureCapture(1);
      } else {
        model()->handGestureCapture.Set(false, false);  // until the prompt's outcome
      }
      break;
    case kEventPushToTalk: {
      bool on = eventParam->arg1.boolValue();
      // An event that repeats the current state writes nothing to the defaults.
      if (on != pushToTalkState()) storePushToTalk(on);
      break;
    }
    default:
      break;
  }
}

// True means that the component is missing, also when no prompt could be obtained, so the caller
// must not enable capture yet. The prompt works asynchronously: its result arrives in the block
// after this method has returned.
bool VLSettingMeetingController::checkPinHoleForHandGestureInWindow(const std::shared_ptr<NSWindow>& window) {
  if (componentInstalled()) return false;
  auto panels = VLRouterCenter::shared().singletonForProtocol<VLDownloadViewMgrProtocol>();
  auto prompt = panels ? panels->dialogueForType(VLDownloadDialogueTypeHandGesture) : nullptr;
  if (prompt) {
    // A weak reference, so that a long download does not keep the controller alive.
    std::weak_ptr<VLSettingMeetingController> weak = strongSelf(this);
    prompt->downloadInWindow(window, nullptr, [weak](VLDownloadResult result, NSErrorPtr) {
      bool succeeded = result == VLDownloadResultSucceeded;
      // Without the controller the service is left alone; the panel still shows the outcome.
      if (weak.lock()) enableHandGestureCapture(succeeded ? 1 : 0);
      model()->handGestureCapture.Set(succeeded, false);
    });
  }
  return true;
}

// Without a video configuration this reads as off, and enableHandGestureCapture then does nothing.
bool VLSettingMeetingController::isHandGestureCaptureEnabledOfLocalSetting() {
  auto* config = videoConfig();
  return config && config->IsVideoFeatureEnabled(kHandGestureFeature, nullptr) != 0;
}

void VLSettingMeetingController::enableHandGestureCapture(int enable) {
  if (auto* config = videoConfig()) config->EnableVideoFeature(kHandGestureFeature, enable != 0);
}

void VLSettingMeetingController::policyUpdate(std::int32_t policyId) {
  if (policyId != kPolicyPushToTalkDisabled) return;
  bool disabled = false;
  Bsk::QueryBooleanPolicyValueFromMemory(policyId, disabled);
  // The policy is phrased as a ban and therefore inverted: true stores off, false stores on. The
  // model is not touched here; vlViewWillAppear reads the state again the next time the page is
  // shown.
  storePushToTalk(!disabled);
}
