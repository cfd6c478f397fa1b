/*
 * Receives the audio panel's events, device notices, call status and policy changes, and turns
 * them into calls on the controller and the panel's data model. Panel events pass a range check
 * and one switch, while the other callbacks copy their arguments and do their work through onMain.
 * A stand-alone meeting publishes a message to the main process where another process calls a
 * router service or the Settings window itself. While a panel event is handled,
 * currentEventFromMeeting_ tells the dialogs where to appear.
 */
#include "Setting/Audio/VLAuidoSettingController.h"

#include "App/VLSipCallProtocol.h"
#include "App/VVHostHIDControlProtocol.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Helper/VLMainProcessCall.h"
#include "Setting/Audio/VLAudioConferenceBackend.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/VLSettingTabID.h"

using namespace vl_audio_setting;

namespace {
enum AudioEvent : std::uint32_t {
  kEventDeviceChanged = 58,
  kEventSuppressNoiseHigh = 59,
  kEventRecordVoicePrint = 60,
  kEventRecordVoicePrintAgain = 61,
  kEventRecordWithDisclaimer = 69,
  kEventRecordWithDisclaimerAgain = 70,
  kEventDeleteAllVoicePrints = 62,
  kEventDeleteAutoVoicePrint = 63,
  kEventPersonalVoiceIsolation = 65,
  kEventChannels = 66,
  kEventMyAccount = 71,
  kEventHeadsetControl = 73,
  kEventAirPodsControl = 74,
  // Both bounds are inclusive: 57 and 75 are dropped before the switch, 64 gets through and ends
  // in its default. An event added outside the range needs a new bound as well as a case.
  kFirstHandledEvent = 58,
  kLastHandledEvent = 74,
};
constexpr std::int32_t kDeviceCmdRefreshA = 24, kDeviceCmdRefreshB = 25, kDeviceCmdVoicePrintResult = 26,
                       kDeviceCmdAudioProfile = 29;
constexpr int kPolicyMicModeA = 422, kPolicyMicModeB = 279;
constexpr long kCallStatusInMeeting = 2;
constexpr long kCallStatusEnded = 0;
constexpr VLSettingTabID kMyAccountTab = VLSettingTabIDAccount;
}  // namespace

// Without a calling service in the router nobody is told, and that is not treated as an error.
void VLAuidoSettingController::p_notifyAudioDeviceUpdated() {
  if (isStandaloneMeeting()) {
    VLPublishToMainProcess("setting/audioDeviceChanged");
    return;
  }
  if (auto calling = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>())
    calling->onAudioDeviceUpdated();
}

// Kept apart from the notice above because not every change sends both: enableAudioProfile sends
// only the other one.
void VLAuidoSettingController::p_notifyAudioDeviceUpdatedForCCI() {
  if (isStandaloneMeeting()) {
    VLPublishToMainProcess("setting/audio-device-changed-for-cci");
    return;
  }
  if (auto calling = VLRouterCenter::shared().singletonForProtocol<VLSipCallProtocol>())
    calling->onAudioDeviceUpdatedForCCI();
}

void VLAuidoSettingController::showAccountSettingTab() {
  // The account tab is in the main process's Settings window, so a stand-alone meeting asks for it
  // by message, with the tab's id.
  if (isStandaloneMeeting()) {
    VLPublishToMainProcess("setting/show-with-tab-id", {{"tabID", kMyAccountTab}});
    return;
  }
  if (auto settings = settingWindow()) settings->showWithTabID(kMyAccountTab);
}

bool VLAuidoSettingController::isHIDEnabledForStandaloneMeeting() {
  return VLAudioSettingBackend::conference().isHeadsetControlEnabled();
}

bool VLAuidoSettingController::isAirPodsHIDEnabledForStandaloneMeeting() {
  return VLAudioSettingBackend::conference().isEarbudsControlEnabled();
}

// Passes on a switch that has already been set rather than flipping it. A stand-alone meeting
// reads its conference setting and publishes the value, say enableHID true; otherwise the host's
// value is read and written back. Both device notices follow, whichever way was taken.
void VLAuidoSettingController::switchHeadsetControl(bool airpods) {
  if (isStandaloneMeeting()) {
    bool enabled = airpods ? isAirPodsHIDEnabledForStandaloneMeeting() : isHIDEnabledForStandaloneMeeting();
    VLPublishToMainProcess(airpods ? "pt/vvhost/enable-airpods-hid" : "pt/vvhost/enable-hid", {{"enableHID", enabled}});
  } else if (auto hid = VLRouterCenter::shared().singletonForProtocol<VVHostHIDControlProtocol>()) {
    // Written back as read: the host's own switch decides.
    bool mandatory = false;
    if (airpods)
      hid->setEnableAirpodsHIDControl(hid->isEnableAirpodsHIDControl(&mandatory));
    else
      hid->setEnableHIDControl(hid->isEnableHIDControl(&mandatory));
  }
  p_notifyAudioDeviceUpdated();
  p_notifyAudioDeviceUpdatedForCCI();
}

// ---- Events

void VLAuidoSettingController::onSettingUIEvent(VUIClientSettingEventParam* eventParam) {
  if (!eventParam) return;
  // The old value is put back afterwards, so an event handled inside another one does not change
  // where the outer one's dialogs go.
  auto remembered = currentEventFromMeeting_;
  // A page whose bussinessType() is 1 counts as a meeting's even when the event came by the
  // ordinary way.
  currentEventFromMeeting_ = bussinessType() == 1;
  p_handleSettingUIEvent(eventParam, false);
  currentEventFromMeeting_ = remembered;
}

void VLAuidoSettingController::onSettingUIEventFromMeeting(VUIClientSettingEventParam* eventParam) {
  if (!eventParam) return;
  // The lambda captures by reference, so it is valid only while this call lasts.
  asFromMeeting([&] { p_handleSettingUIEvent(eventParam, true); });
}

void VLAuidoSettingController::p_handleSettingUIEvent(VUIClientSettingEventParam* eventParam, bool fromMeeting) {
  auto id = eventParam->eventId;
  if (id < kFirstHandledEvent || id > kLastHandledEvent) return;
  handleEvent(id, fromMeeting);
}

void VLAuidoSettingController::handleEvent(std::uint32_t eventId, bool) {
  switch (eventId) {
    case kEventDeviceChanged:
      p_notifyAudioDeviceUpdated();
      p_notifyAudioDeviceUpdatedForCCI();
      break;
    case kEventSuppressNoiseHigh:
      enableSuppressBackgroundNoiseHigh();
      break;
    case kEventRecordVoicePrint:
    case kEventRecordVoicePrintAgain:
      onVoicePrint();
      break;
    case kEventRecordWithDisclaimer:
    case kEventRecordWithDisclaimerAgain:
      // With the disclaimer agreed, recording starts at once; otherwise the disclaimer is shown,
      // and its OK button starts the recording.
      if (checkAudioSmartRecognitionDiscalimer())
        onVoicePrint();
      else
        confirmAudioSmartRecognitionDiscalimer();
      break;
    case kEventDeleteAllVoicePrints:
      onDeleteAllVoicePrint();
      break;
    case kEventDeleteAutoVoicePrint:
      onDeleteAutoVoicePrint();
      break;
    case kEventPersonalVoiceIsolation:
      checkPersonalizedVoiceState();
      break;
    case kEventChannels:
      openChannelDialog();
      break;
    case kEventMyAccount:
      showAccountSettingTab();
      break;
    case kEventHeadsetControl:
      switchHeadsetControl(false);
      break;
    case kEventAirPodsControl:
      switchHeadsetControl(true);
      break;
    default:
      // 64, 67, 68 and 72 do nothing.
      break;
  }
}

void VLAuidoSettingController::onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param, std::uint32_t handle) {
  onMain([cmd, param, handle](auto& self) {
    // The data model gets every command, and gets it before the controller reacts. Of the
    // commands, 24 and 25 update the settings, 29 rechecks the audio profile and 26 hands param on
    // as the voice print result; others end here.
    CAudioPanelDataModel::GetInstance()->OnDeviceStatusChanged(static_cast<DEVICE_CMD>(cmd), param, handle);
    if (cmd == kDeviceCmdRefreshA || cmd == kDeviceCmdRefreshB)
      self.onUpdateAudioSettings();
    else if (cmd == kDeviceCmdAudioProfile)
      self.onAudioProfileChanged();
    else if (cmd == kDeviceCmdVoicePrintResult)
      self.voicePrintAnalyseCallback(param);
  });
}

void VLAuidoSettingController::onAudioLevelChanged(std::uint32_t level, std::uint32_t handle, bool isMic) {
  onMain([level, handle, isMic](auto&) {
    VLSettingLog("onAudioLevelChanged");
    CAudioPanelDataModel::GetInstance()->ShowMyAudioLevel(level, handle, isMic ? 1 : 0);
  });
}

void VLAuidoSettingController::onCallStatusChange(long status) {
  onMain([status](auto& self) {
    // Only status 2 counts as being in a meeting: 2 sets 1, while 0 or 1 sets 0. The flag is set
    // before the refresh so that the redraw can use it.
    CAudioPanelDataModel::GetInstance()->SetIsInMeeting(status == kCallStatusInMeeting ? 1 : 0);
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
    // A disclaimer still open when the call ends is closed with it.
    if (status == kCallStatusEnded) self.closePersonalVoiceDisclaimerIfNeed();
  });
}

void VLAuidoSettingController::policyUpdate(int policyID) {
  onMain([policyID](auto& self) {
    VLSettingLog("policy = %d", policyID);
    // Either policy can take the current mode away, so both lead to the same recheck as device
    // command 29. Other policies are only logged.
    if (policyID == kPolicyMicModeA || policyID == kPolicyMicModeB) self.onAudioProfileChanged();
  });
}
