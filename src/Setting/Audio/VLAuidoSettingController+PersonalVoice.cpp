/*
 * Runs the personalised voice side of the Audio page: its consents, the recorded voice signature
 * and the gate passed before the mode is switched on. The consent methods keep nothing here and go
 * straight to the backend that forOperation() picks. checkPersonalizedVoiceState asks
 * canEnablePersonalVoice, which may open a disclaimer or a download instead of saying yes; a
 * successful download enters the gate again. The ps* events pass through onMain before they touch
 * the panel's model or the result panel.
 */
#include "Setting/Audio/VLAuidoSettingController.h"

#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLAudioSettingBackend.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLUtil.h"

using namespace vl_audio_setting;

bool VLAuidoSettingController::isAudioSmartRecognitionEnable() {
  return VLAudioSettingBackend::forOperation().isSmartRecognitionForVoiceShown();
}

bool VLAuidoSettingController::isAgreedAudioSmartRecognitionDisclaimer() {
  return VLAudioSettingBackend::forOperation().isSmartRecognitionVoicePopupAccepted();
}

void VLAuidoSettingController::agreeAudioSmartRecognitionDisclaimer() {
  VLAudioSettingBackend::forOperation().acceptSmartRecognitionVoicePopup();
}

// With smart recognition off this is true at once and the stored agreement is not read.
bool VLAuidoSettingController::checkAudioSmartRecognitionDiscalimer() {
  return !isAudioSmartRecognitionEnable() || isAgreedAudioSmartRecognitionDisclaimer();
}

bool VLAuidoSettingController::isFTUPersonalizedVoiceIsolation() {
  return VLAudioSettingBackend::forOperation().isFTUPersonalizedVoiceIsolation();
}

bool VLAuidoSettingController::isAgreePersonalVoiceDiscliamer() {
  return VLAudioSettingBackend::forOperation().isPersonalVoiceDisclaimerAgreed();
}

void VLAuidoSettingController::agreePersonalVoiceDisclaimer() {
  VLAudioSettingBackend::forOperation().agreePersonalVoiceDisclaimer();
}

void VLAuidoSettingController::resetPersonalVoiceDisclaimer() {
  VLAudioSettingBackend::forOperation().resetPersonalVoiceDisclaimer();
}

// Made on first use and then kept, so the dismiss block is set once. The block holds the
// controller weakly: the controller owns the dialog that stores the block, and a strong pointer
// would keep both alive.
const std::shared_ptr<VLVoicePrintViewController>& VLAuidoSettingController::voicePrintVewCtrl() {
  if (!voicePrintVewCtrl_) {
    voicePrintVewCtrl_ = VLVoicePrintViewController::create();
    std::weak_ptr<VLAuidoSettingController> weak =
        std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
    voicePrintVewCtrl_->setDismissBlock([weak](bool showResult) {
      auto self = weak.lock();
      if (!self) return;
      // Cleared before the steps below, because startSelectedRecordingMic returns early while it
      // is true.
      self->isVoicePrint_ = false;
      // Opened from a meeting's page, the dialog leaves with its floating panel.
      if (self->alertPanel_ && self->alertPanel_->contentView() == self->voicePrintVewCtrl_->view())
        self->alertPanel_->close();
      if (showResult) self->showVoicePrintResultIfNeed();
      CAudioPanelDataModel::GetInstance()->OnManulRecordedWndClose();
    });
  }
  return voicePrintVewCtrl_;
}

// The page's own mic use is stopped first, then the flag keeps startSelectedRecordingMic from
// starting it again while the dialog is up. The dismiss block or the next vlViewWillAppear clears
// the flag.
void VLAuidoSettingController::recordVoicePrint() {
  CAudioPanelDataModel::GetInstance()->StopMic();
  isVoicePrint_ = true;
  auto& dialog = voicePrintVewCtrl();
  dialog->view()->setAccessibilityLabel(localizedString("LN_Create_Voiceprint_631613"));
  showAlertView(dialog->view());
}

// The result code is not read, so 0 and 1 lead to the same two steps.
void VLAuidoSettingController::voicePrintAnalyseCallback(std::uint32_t) {
  showVoicePrintResultIfNeed();
  CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI();
}

void VLAuidoSettingController::deletePersonalVoiceSignatureManual(bool manual) {
  VLAudioSettingBackend::forOperation().deletePersonalVoiceSignature(manual);
}

void VLAuidoSettingController::psSpkEmbInfoChanged(bool, bool) {
  onMain([](auto& self) { self.onUpdateAudioSettings(); });
}

void VLAuidoSettingController::psManualSpkEmbStatusChanged(bool status) {
  onMain([status](auto& self) { self.voicePrintAnalyseCallback(status ? 1 : 0); });
}

// The profile is brought up to date before the voiceprint result is considered.
void VLAuidoSettingController::psPersonalizedAudioIsolationEnableChanged() {
  onMain([](auto& self) {
    self.onAudioProfileChanged();
    self.voicePrintAnalyseCallback(0);
  });
}

void VLAuidoSettingController::psSmartRecognitionSettingChanged() {
  onMain([](auto& self) { self.onAudioProfileChanged(); });
}

void VLAuidoSettingController::psOrchardSNTSettingChanged() {
  onMain([](auto& self) { self.onAudioProfileChanged(); });
}

// ---- The gate

void VLAuidoSettingController::checkPersonalizedVoiceState() {
  // On a refusal no profile is written here; the panel is only refreshed.
  if (canEnablePersonalVoice())
    enableAudioProfile(kPersonalVoiceIsolationMode);
  else
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
}

// True only when the mode can be switched on now; otherwise it has started whatever step is still
// open. With installed = 0, agreed = 0 and ftu = 1 the disclaimer comes first and nothing is
// downloaded. With installed = 0 and agreed = 1 the download prompt opens. With installed = 1 and
// ftu = 0 it returns true even if agreed is 0.
bool VLAuidoSettingController::canEnablePersonalVoice() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  // With no download service registered, the component counts as installed.
  bool installed = !downloads || downloads->isInstalledForType(kPersonalVoiceComponent);
  // Just one of the two consents counts, and the disclaimer shown below is chosen by the same
  // test.
  bool agreed =
      isAudioSmartRecognitionEnable() ? isAgreedAudioSmartRecognitionDisclaimer() : isAgreePersonalVoiceDiscliamer();
  bool ftu = isFTUPersonalizedVoiceIsolation();
  VLSettingLog("nebulon = %d, isAgree = %d, isFTU = %d", installed, agreed, ftu);
  if (agreed || !ftu) {
    if (installed) return true;
    downloadNebulonForPersonalVoice();
    return false;
  }
  if (isAudioSmartRecognitionEnable())
    showAudioSmartRecognitionDisclaimer();
  else
    showPersonalVoiceDisclaimer();
  return false;
}

void VLAuidoSettingController::downloadNebulonForPersonalVoice() {
  auto prompt = downloadPrompt(VLDownloadDialogueTypePersonalizedVoice);
  if (!prompt) return;
  // Held strongly: the download must still switch the mode if the page goes.
  auto self = std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  prompt->downloadInWindow(vl_window(), nullptr, [self](VLDownloadResult result, NSErrorPtr) {
    bool succeeded = result == VLDownloadResultSucceeded;
    VLSettingLog("result = %i", succeeded ? 1 : 0);
    // Goes through the whole gate again rather than enabling directly, so consent and installation
    // are read afresh.
    if (succeeded) self->checkPersonalizedVoiceState();
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
  });
}
