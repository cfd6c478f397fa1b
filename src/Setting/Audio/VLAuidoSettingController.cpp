/*
 * Ties the Audio page's life to the audio services and the panel's shared data model. Meeting,
 * policy and view requests are observed for the controller's whole life, device and audio status
 * events only between vlViewWillAppear and vlViewWillDisappear. What the first of these starts or
 * registers, the second stops or unregisters, so the two must change together. Events that may
 * come from other threads go through onMain, which drops them once the controller is gone.
 */
#include "Setting/Audio/VLAuidoSettingController.h"

#include "Base/VLSettingLog.h"
#include "Curlew/CAudioPanelDataModel.h"
#include "Dispatch/Dispatch.h"
#include "Kestrel/VLAlertPanel.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "Setting/Audio/VLAudioConferenceBackend.h"
#include "Setting/Audio/VLAudioServiceBackend.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "Starling/VLPlainPanel.h"

using namespace vl_audio_setting;

namespace {
// One list serves both addAudioFeatures and releaseAudioFeatures, so what the page asks for is
// what it gives back.
constexpr int kMeetingAudioFeatures[] = {13, 22};
constexpr int kMemoryKeyHideVoiceIsolationTip = 6094;
}  // namespace

// Registration waits until make_shared has returned: addObservers calls shared_from_this, which
// needs an owning shared_ptr and would fail inside the constructor.
std::shared_ptr<VLAuidoSettingController> VLAuidoSettingController::create() {
  auto controller = std::make_shared<VLAuidoSettingController>();
  controller->addObservers();
  return controller;
}

VLAuidoSettingController::~VLAuidoSettingController() {
  VLSettingLog("%p", static_cast<void*>(this));
  removeObservers();
}

void VLAuidoSettingController::addObservers() {
  auto& router = VLRouterCenter::shared();
  auto self = std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  router.registerTartget<VLMeetingProtocol>(self);
  router.registerTartget<VLPTPolicyUpdateProtocol>(self);
  router.registerTartget<IVLAudioSettingViewProtocol>(self);
}

// Unregisters by plain address, since it runs from the destructor, where shared_from_this no
// longer works.
void VLAuidoSettingController::removeObservers() {
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<VLMeetingProtocol>(this);
  router.unregisterTartget<VLPTPolicyUpdateProtocol>(this);
  router.unregisterTartget<IVLAudioSettingViewProtocol>(this);
}

// The event holds only a weak pointer while it waits, so a queued event does not prolong the
// controller's life. Once locked, the controller stays alive until the event returns.
void VLAuidoSettingController::onMain(std::function<void(VLAuidoSettingController&)> event) {
  std::weak_ptr<VLAuidoSettingController> weak =
      std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  VLDispatchMainAsyncSafe([weak, event = std::move(event)] {
    if (auto self = weak.lock()) event(*self);
  });
}

// ---- Page cycle

void VLAuidoSettingController::vlViewWillAppear() {
  VLSettingItemController::vlViewWillAppear();
  VLSettingLog("%p", static_cast<void*>(this));
  // Idle devices are the service's, audio features the meeting's, whatever the flag.
  auto& service = VLAudioSettingBackend::service();
  service.startSpkForIdle();
  service.startMicForIdle();
  auto& router = VLRouterCenter::shared();
  auto self = std::dynamic_pointer_cast<VLAuidoSettingController>(shared_from_this());
  router.registerTartget<IVLDeviceProtocol>(self);
  router.registerTartget<VLPSAudioStatusProtocol>(self);
  VLAudioSettingBackend::conference().addAudioFeatures(kMeetingAudioFeatures);
  auto* model = CAudioPanelDataModel::GetInstance();
  model->SetIsInMeeting(isInMeeting() ? 1 : 0);
  // A voiceprint flag left from an earlier visit would keep startSelectedRecordingMic from testing
  // the mic.
  isVoicePrint_ = false;
  auto memory = router.singletonForProtocol<IVeltSDKMemoryHelper>();
  model->SetHideVoiceIsolationTip(!(memory && memory->getBoolValueForKey(kMemoryKeyHideVoiceIsolationTip)));
  // Comes last, so the refresh finds the meeting state and tip setting written above.
  model->RefreshAudioSettingUI();
}

void VLAuidoSettingController::vlViewWillDisappear() {
  VLSettingItemController::vlViewWillDisappear();
  auto& service = VLAudioSettingBackend::service();
  service.stopSpkForIdle();
  service.stopMicForIdle();
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<IVLDeviceProtocol>(this);
  router.unregisterTartget<VLPSAudioStatusProtocol>(this);
  VLAudioSettingBackend::conference().releaseAudioFeatures(kMeetingAudioFeatures);
  // Both panels are made on demand, so either pointer may still be null. Closing them here keeps a
  // dialog from outliving its page.
  if (alertPanel_ && alertPanel_->isVisible()) alertPanel_->close();
  if (personalizedVoicePrivicy_ && personalizedVoicePrivicy_->isVisible()) personalizedVoicePrivicy_->close();
}

void VLAuidoSettingController::initModule() {
  VLSettingLog("%p", static_cast<void*>(this));
  auto* model = CAudioPanelDataModel::GetInstance();
  model->StartStateObserver();
  model->OnSelect();
  model->InitSpks();
  model->InitMics();
  // Advanced mode is switched off here and again in unInitModele, so it does not carry over from
  // one selection of the page to the next.
  model->SetAdvancedMode(false);
}

void VLAuidoSettingController::unInitModele() {
  VLSettingLog("%p", static_cast<void*>(this));
  auto* model = CAudioPanelDataModel::GetInstance();
  // Microphone and speaker are stopped before the model is told that the page is no longer
  // selected.
  model->StopMic();
  model->StopSpk();
  model->OnUnSelect();
  model->SetAdvancedMode(false);
}

void VLAuidoSettingController::setVUIAdvanceMode(bool advanced) {
  CAudioPanelDataModel::GetInstance()->SetAdvancedMode(advanced);
}

bool VLAuidoSettingController::DunlinAdvanceMode() { return CAudioPanelDataModel::GetInstance()->AdvancedMode(); }

void VLAuidoSettingController::refreshModelUI() { CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI(); }

void VLAuidoSettingController::onUpdateAudioSettings() { CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI(); }

// Unlike refreshModelUI and onUpdateAudioSettings, which refresh on the caller's thread, this one
// may be called from any thread.
void VLAuidoSettingController::refreshAudioSettingUI() {
  onMain([](auto&) { CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI(); });
}

// Puts back the earlier value instead of false, so a call nested in another meeting event leaves
// the flag true for the outer one. Only work done inside step sees the flag; a callback that fires
// after step has returned sees the remembered value.
void VLAuidoSettingController::asFromMeeting(const std::function<void()>& step) {
  auto remembered = currentEventFromMeeting_;
  currentEventFromMeeting_ = true;
  step();
  currentEventFromMeeting_ = remembered;
}

void VLAuidoSettingController::mt_checkPersonalizedVoiceState() {
  onMain([](auto& self) { self.asFromMeeting([&] { self.checkPersonalizedVoiceState(); }); });
}

void VLAuidoSettingController::startSelectedRecordingMic() {
  if (isVoicePrint_) return;
  CAudioPanelDataModel::GetInstance()->TestMic(1);
}

// With the agreement reset, canEnablePersonalVoice asks for it again while smart recognition is
// not shown and isFTUPersonalizedVoiceIsolation() is true.
void VLAuidoSettingController::didLogout() {
  resetPersonalVoiceDisclaimer();
  CAudioPanelDataModel::GetInstance()->RefreshAudioSettingUI();
}
