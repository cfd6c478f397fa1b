/*
 * Carries out audio settings against the live conference interfaces. Each operation looks up the
 * interface it needs, tests the pointer and forwards a single request, so no pointer is kept
 * between calls and the class holds no state of its own. Most requests use the helper's shared
 * audio or context interface, while device selection goes through the current session and audio
 * features go through the router. When an interface is absent, actions do nothing, queries answer
 * false or 0, and device selection answers nullopt.
 */
#include "Setting/Audio/VLAudioConferenceBackend.h"

#include "Egret/IBskAudioAPI.h"
#include "Egret/IBskConfContext.h"
#include "Egret/IBskConfInst.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Starling/VLRouterCenter.h"

namespace {
// A single bit above the low 32, so it must stay in a 64-bit type: narrowed to 32 bits it would
// become 0. The three disclaimer methods below test, clear and set this same bit.
constexpr std::uint64_t kPersonalVoiceFirstTimeFlag = 0x200000000ull;
constexpr std::int32_t kDeleteSignatureFlag = 1;
}  // namespace

IBskAudioAPI* VLAudioConferenceBackend::bskAudioApi() { return VLConfHelper::getAudioApi(); }

IBskConfContext* VLAudioConferenceBackend::bskConfContext() { return VLConfHelper::getConfContext(); }

// Starts from the default session, whereas currentSessionAudioApi starts from the current one; the
// two are not interchangeable. A missing session or helper ends the walk with null.
IBskConfInst* VLAudioConferenceBackend::bskConfInst() {
  auto session = VLConfSession::defaultSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInst() : nullptr;
}

IBskAudioAPI* VLAudioConferenceBackend::currentSessionAudioApi() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstAudioApi() : nullptr;
}

// ---- Microphone mode

bool VLAudioConferenceBackend::setMicrophoneMode(std::int32_t mode) {
  // True means that an audio interface was there to take the request; it says nothing about what
  // SetMicMode did with the mode.
  auto* audio = bskAudioApi();
  if (!audio) return false;
  audio->SetMicMode(mode);
  return true;
}

std::int32_t VLAudioConferenceBackend::microphoneMode() {
  auto* audio = bskAudioApi();
  // A 0 may be the reported mode or may mean that there is no audio interface; the caller cannot
  // tell them apart here.
  return audio ? audio->GetMicMode() : 0;
}

bool VLAudioConferenceBackend::isPersonalizedAudioIsolationEnabled() {
  auto* context = bskConfContext();
  // The interface answers the opposite question, so 0 means enabled. The context is tested first
  // so that a missing one reads as not enabled; negating the answer alone could not express that.
  return context && context->IsPersonalizedAudioIsolationDisabled() == 0;
}

void VLAudioConferenceBackend::setHighBackgroundNoiseSuppression() {
  if (auto* audio = bskAudioApi()) audio->SetBgNoiseSuppress(kHighBackgroundNoiseSuppression);
}

// ---- Personalised voice

bool VLAudioConferenceBackend::isSmartRecognitionForVoiceShown() {
  auto* context = bskConfContext();
  return context && context->IsShowSmartRecognitionForVoice() != 0;
}

bool VLAudioConferenceBackend::isSmartRecognitionVoicePopupAccepted() {
  auto* context = bskConfContext();
  return context && context->IsUserAcceptedSmartRecognitionVoicePopup() != 0;
}

void VLAudioConferenceBackend::acceptSmartRecognitionVoicePopup() {
  // Acceptance is written through the conference instance, although the query above reads it from
  // the context. The false argument says that the popup is no longer needed.
  if (auto* instance = bskConfInst()) instance->SetNeedSmartRecognitionPopup(kSmartRecognitionPopupVoice, false);
}

bool VLAudioConferenceBackend::isFTUPersonalizedVoiceIsolation() {
  auto* audio = bskAudioApi();
  return audio && audio->IsFTUPersonalizedVoiceIsolation() != 0;
}

bool VLAudioConferenceBackend::isPersonalVoiceDisclaimerAgreed() {
  auto* context = bskConfContext();
  // A set flag means the disclaimer is still to be agreed. A nonzero answer therefore gives false
  // and 0 gives true; without a context the result is false, so the disclaimer counts as not
  // agreed.
  return context && context->IsFirstTimeFlagSet(kPersonalVoiceFirstTimeFlag) == 0;
}

void VLAudioConferenceBackend::agreePersonalVoiceDisclaimer() {
  if (auto* context = bskConfContext()) context->ClearFirstTimeFlag(kPersonalVoiceFirstTimeFlag);
}

void VLAudioConferenceBackend::resetPersonalVoiceDisclaimer() {
  if (auto* context = bskConfContext()) context->SetFirstTimeFlag(kPersonalVoiceFirstTimeFlag, true);
}

void VLAudioConferenceBackend::deletePersonalVoiceSignature(bool manual) {
  if (auto* audio = bskAudioApi()) audio->DeletePersonalizedAudioSignature(manual, kDeleteSignatureFlag);
}

// ---- Devices

std::optional<int> VLAudioConferenceBackend::selectMicrophone(const Bsk::CStringT<char>& deviceID,
                                                              const Bsk::CStringT<char>& deviceName) {
  // Nullopt means only that no audio interface was reached. Once the call is made its int is
  // passed on unchanged, so a result with a value still has to be examined by the caller.
  auto* audio = currentSessionAudioApi();
  if (!audio) return std::nullopt;
  return audio->SelectMic(deviceID, deviceName);
}

std::optional<int> VLAudioConferenceBackend::selectSpeaker(const Bsk::CStringT<char>& deviceID,
                                                           const Bsk::CStringT<char>& deviceName) {
  auto* audio = currentSessionAudioApi();
  if (!audio) return std::nullopt;
  return audio->SelectSpeaker(deviceID, deviceName);
}

void VLAudioConferenceBackend::addAudioFeatures(std::span<const int> features) {
  // Both the router's meeting service and its audio manager must exist, otherwise the whole list
  // is skipped without notice. Features are added one by one in span order; releasing takes the
  // same list to undo them.
  if (auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>())
    if (auto audio = meeting->audioMgr())
      for (int feature : features) audio->addAudioFeature(feature);
}

void VLAudioConferenceBackend::releaseAudioFeatures(std::span<const int> features) {
  if (auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>())
    if (auto audio = meeting->audioMgr())
      for (int feature : features) audio->releaseAudioFeature(feature);
}

bool VLAudioConferenceBackend::isHeadsetControlEnabled() {
  auto* audio = bskAudioApi();
  // The call needs somewhere to write its second answer. That value is dropped, and only the
  // return value decides the result.
  bool mandatory = false;
  return audio && audio->IsHeadsetControlEnabled(&mandatory) != 0;
}

bool VLAudioConferenceBackend::isEarbudsControlEnabled() {
  auto* audio = bskAudioApi();
  bool mandatory = false;
  return audio && audio->IsEarbudsControlEnabled(&mandatory) != 0;
}
