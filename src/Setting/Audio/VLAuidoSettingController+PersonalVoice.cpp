#include "Setting/Audio/VLAuidoSettingController.h"

#include "Base/VLSettingHelper.h"
#include "Base/VLSettingLog.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Egret/IBskAudioAPI.h"
#include "Egret/IBskConfContext.h"
#include "Egret/IBskConfInst.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Helper/VLMainProcessCall.h"
#include "Kestrel/VLAlertPanel.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "Setting/Audio/VLVoicePrintViewController.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSContextMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/VLPlainPanel.h"
#include "Starling/VLUtil.h"

using namespace vl_audio_setting;

namespace {
constexpr std::uint64_t kPersonalVoiceFirstTimeFlag = 0x200000000ull;
constexpr std::int32_t kSmartRecognitionPopupVoice = 1;
constexpr std::int32_t kDeleteSignatureFlag = 1;

IBskConfInst* conferenceInstance() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInst() : nullptr;
}
}  // namespace

bool VLAuidoSettingController::isAudioSmartRecognitionEnable() {
  if (isUnifiedAudioSettingBackend()) return psContextMgr()->isShowSmartRecognitionForVoiceEnabled();
  auto* context = VLConfHelper::getConfContext();
  return context && context->IsShowSmartRecognitionForVoice() != 0;
}

bool VLAuidoSettingController::isAgreedAudioSmartRecognitionDisclaimer() {
  if (isUnifiedAudioSettingBackend()) return psContextMgr()->isUserAcceptedSmartRecognitionVoicePopup();
  auto* context = VLConfHelper::getConfContext();
  return context && context->IsUserAcceptedSmartRecognitionVoicePopup() != 0;
}

void VLAuidoSettingController::agreeAudioSmartRecognitionDisclaimer() {
  if (isUnifiedAudioSettingBackend())
    VLPSMgr::appMgrForScene(VLPSSceneDefault)->setNeedSmartRecognitionPopup(kSmartRecognitionPopupVoice, false);
  else if (auto* instance = conferenceInstance())
    instance->SetNeedSmartRecognitionPopup(kSmartRecognitionPopupVoice, false);
}

bool VLAuidoSettingController::checkAudioSmartRecognitionDiscalimer() {
  return !isAudioSmartRecognitionEnable() || isAgreedAudioSmartRecognitionDisclaimer();
}

bool VLAuidoSettingController::isFTUPersonalizedVoiceIsolation() {
  if (isUnifiedAudioSettingBackend()) return psAudioMgr()->isFTUPersonalizedVoiceIsolation();
  auto* audio = VLConfHelper::getAudioApi();
  return audio && audio->IsFTUPersonalizedVoiceIsolation() != 0;
}

bool VLAuidoSettingController::isAgreePersonalVoiceDiscliamer() {
  if (isUnifiedAudioSettingBackend()) return !psContextMgr()->isFirstTimeUsePersonalVoiceIsolation();
  auto* context = VLConfHelper::getConfContext();
  return context && context->IsFirstTimeFlagSet(kPersonalVoiceFirstTimeFlag) == 0;
}

void VLAuidoSettingController::agreePersonalVoiceDisclaimer() {
  if (isUnifiedAudioSettingBackend())
    psContextMgr()->setNotFirstTimeUsePersonalVoiceIsolation();
  else if (auto* context = VLConfHelper::getConfContext())
    context->ClearFirstTimeFlag(kPersonalVoiceFirstTimeFlag);
}

void VLAuidoSettingController::resetPersonalVoiceDisclaimer() {
  if (isUnifiedAudioSettingBackend())
    psContextMgr()->setFirstTimeUsePersonalVoiceIsolation(true);
  else if (auto* context = VLConfHelper::getConfContext())
    context->SetFirstTimeFlag(kPersonalVoiceFirstTimeFlag, true);
}

const std::shared_ptr<VLVoicePrintViewController>& VLAuidoSettingController::voicePrintVewCtrl() {
  if (!voicePrintVewCtrl_) {
    voicePrintVewCtrl_ = VLVoicePrintViewController::create();
    std::weak_ptr<VLAuidoSettingController> weak =
        std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
    voicePrintVewCtrl_->setDismissBlock([weak](bool showResult) {
      auto self = weak.lock();
      if (!self) return;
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

void VLAuidoSettingController::recordVoicePrint() {
  CAudioPanelDataModel::GetInstance()->StopMic();
  isVoicePrint_ = true;
  auto& dialog = voicePrintVewCtrl();
  dialog->view()->setAccessibilityLabel(localizedString("LN_Create_Voiceprint_631613"));
  showAlertView(dialog->view());
}

void VLAuidoSettingController::voicePrintAnalyseCallback(std::uint32_t) {
  showVoicePrintResultIfNeed();
  CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI();
}

void VLAuidoSettingController::deletePersonalVoiceSignatureManual(bool manual) {
  if (isUnifiedAudioSettingBackend()) {
    if (isStandaloneMeeting()) VLPublishToMainProcess("setting/delete-personalized-audio-signature", {{"manual", manual}});
    psAudioMgr()->deletePersonlizeAudioSignatureManual(manual, true);
  } else if (auto* audio = VLConfHelper::getAudioApi()) {
    audio->DeletePersonalizedAudioSignature(manual, kDeleteSignatureFlag);
  }
}

void VLAuidoSettingController::psSpkEmbInfoChanged(bool, bool) {
  onMain([](auto& self) { self.onUpdateAudioSettings(); });
}

void VLAuidoSettingController::psManualSpkEmbStatusChanged(bool status) {
  onMain([status](auto& self) { self.voicePrintAnalyseCallback(status ? 1 : 0); });
}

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
  if (canEnablePersonalVoice())
    enableAudioProfile(kPersonalVoiceIsolationMode);
  else
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
}

bool VLAuidoSettingController::canEnablePersonalVoice() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  bool installed = !downloads || downloads->isInstalledForType(kPersonalVoiceComponent);
  bool agreed = isAudioSmartRecognitionEnable() ? isAgreedAudioSmartRecognitionDisclaimer() : isAgreePersonalVoiceDiscliamer();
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
    if (succeeded) self->checkPersonalizedVoiceState();
    CAudioPanelDataModel::GetInstance()->RefreshAudioProfileUI();
  });
}
