/*
 * Sets the microphone mode and reacts when it changes, asking forOperation() for the backend each
 * time instead of keeping one. A mode that was set leads to a panel refresh and a device notice. A
 * change reported by a device command or a policy ends in onAudioProfileChanged, which closes
 * voice print dialogs that no longer fit. High noise suppression may first need a downloaded
 * component, so it can take effect long after the call returned.
 */
#include "Setting/Audio/VLAuidoSettingController.h"

#include "App/IPTVeltConfService.h"
#include "App/IVLPTHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLAudioSettingBackend.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/TabProtocols/IVLSettingAudioTab.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLUnsharablePanel.h"

using namespace vl_audio_setting;

namespace {
constexpr int kConfInterface = 34;
constexpr int kMeetingStateInMeeting = 2;
}  // namespace

// Modes 2 to 4 become 1 to 3 and everything else 0: 4 gives 3, while 1 and 7 both give 0.
std::uint32_t VLAuidoSettingController::noiseSuppressModeFromMicrophoneModes(std::int32_t mode) {
  return mode >= 2 && mode <= 4 ? static_cast<std::uint32_t>(mode - 1) : 0;
}

// The way back: 3 gives 4, and 0 or a value out of range gives 1. Modes 1 to 4 survive the round
// trip.
std::int32_t VLAuidoSettingController::microphoneModesFromNoiseSuppressMode(std::int64_t mode) {
  return mode >= 1 && mode <= 3 ? static_cast<std::int32_t>(mode + 1) : 1;
}

bool VLAuidoSettingController::isUnifiedAudioSettingBackend() { return VLAudioSettingBackend::isUnified(); }

bool VLAuidoSettingController::isInMeeting() {
  if (isStandaloneMeeting()) return true;
  auto helper = VLRouterCenter::shared().singletonForProtocol<IVLPTHelper>();
  if (!helper) return false;
  auto service = helper->PTAppConfService();
  auto* config = service.QueryInterface<IPTVeltConfConfig>(kConfInterface);
  return config && config->GetMeetingState() == kMeetingStateInMeeting;
}

void VLAuidoSettingController::enableAudioProfile(std::int32_t mode) {
  VLSettingLog("audioProfile = %d", mode);
  // False means that nothing was set, so there is nothing to redraw or announce.
  if (!VLAudioSettingBackend::forOperation().setMicrophoneMode(mode)) return;
  CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
  p_notifyAudioDeviceUpdated();
}

void VLAuidoSettingController::onAudioProfileChanged() {
  auto& backend = VLAudioSettingBackend::forOperation();
  std::int32_t mode = backend.microphoneMode();
  bool isolation = backend.isPersonalizedAudioIsolationEnabled();
  VLSettingLog("audioProfile = %d, PAI_Enable = %d", mode, isolation);
  // Both must hold for the dialogs to stay: mode 4 with isolation disabled closes them too.
  if (mode == kPersonalVoiceIsolationMode && isolation) return;
  // The mode left personalised voice: its dialog and disclaimer no longer apply.
  if (isStandaloneMeeting()) {
    // Reads the members, not the getters, so that looking does not create a panel. The content is
    // compared because the channel dialog uses the same panel and must stay open.
    if (alertPanel_ && alertPanel_->isVisible() && voicePrintVewCtrl_ &&
        alertPanel_->contentView() == voicePrintVewCtrl_->view()) {
      voicePrintVewCtrl_->cancelAndClose();
      alertPanel_->close();
    }
  } else if (auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingAudioTab>(); tab && tab->isShowing()) {
    auto settings = settingWindow();
    if (auto window = settings ? settings->panel() : nullptr) {
      // Cancels only if the voice print view is the one on show; another alert view in the window
      // is left alone.
      if (voicePrintVewCtrl_ && window->alertView() == voicePrintVewCtrl_->view()) voicePrintVewCtrl_->cancelAndClose();
      if (personalizedVoicePrivicy_ && window->alertWindow() == personalizedVoicePrivicy_)
        window->setAlertWindow(nullptr);
    }
  }
  // Catches an alert that is still visible as a window of its own, which is how a meeting's event
  // shows it.
  if (personalizedVoicePrivicy_ && personalizedVoicePrivicy_->isVisible()) personalizedVoicePrivicy_->close();
}

void VLAuidoSettingController::enableSuppressBackgroundNoiseHigh() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // Without a download service the component counts as present and the mode is set directly.
  if (!downloads || downloads->isInstalledForType(kPersonalVoiceComponent)) {
    p_enableSuppressBackgroundNoiseHigh();
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
    return;
  }
  auto prompt = downloadPrompt(VLDownloadDialogueTypeSuppressBackgroundNoise);
  if (!prompt) {
    // Nothing was set, so the refresh brings the panel back to the mode in force.
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
    return;
  }
  auto weak = weakSelf();
  // The download can outlast the controller, so the callback holds it weakly and drops the result
  // if it is gone.
  prompt->downloadInWindow(vl_window(), nullptr, [weak](VLDownloadResult result, NSErrorPtr) {
    auto self = weak.lock();
    if (!self) return;
    VLSettingLog("%d", result == VLDownloadResultSucceeded ? 1 : 0);
    if (result == VLDownloadResultSucceeded) self->p_enableSuppressBackgroundNoiseHigh();
    // Refreshed after a failed download too, since the mode then stays as it was.
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
  });
}

void VLAuidoSettingController::p_enableSuppressBackgroundNoiseHigh() {
  VLSettingLog("BSK_SUPPRESS_BACKGROUND_NOISE_HIGH");
  VLAudioSettingBackend::forOperation().setHighBackgroundNoiseSuppression();
  p_notifyAudioDeviceUpdated();
  p_notifyAudioDeviceUpdatedForCCI();
}
