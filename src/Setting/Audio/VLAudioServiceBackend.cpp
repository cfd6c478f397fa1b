/*
 * Carries out the same audio settings through the settings service, with everything bound to the
 * default scene. The short accessors at the top all start from that scene's app manager and lead
 * to the audio manager, the context manager or the lower-level device and configuration
 * interfaces. The remaining methods forward to one of these, converting values where the service
 * uses another form. The lower-level pointers may be null, so their users test them and fall back
 * to nullopt, an empty ID, 0 or no action.
 */
#include "Setting/Audio/VLAudioServiceBackend.h"

#include "Helper/VLMainProcessCall.h"
#include "Setting/Audio/VLAuidoSettingController+Internal.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSAudioMgr.h"
#include "SettingsServiceClient/VLPSContextMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSAudioDeviceMgr.h"

std::shared_ptr<VLPSAppMgr> VLAudioServiceBackend::psAppMgr() { return VLPSMgr::appMgrForScene(VLPSSceneDefault); }

std::shared_ptr<VLPSAudioMgr> VLAudioServiceBackend::psAudioMgr() { return psAppMgr()->audioMgr(); }

std::shared_ptr<VLPSContextMgr> VLAudioServiceBackend::psContextMgr() { return psAppMgr()->contextMgr(); }

ps::IPSAudioDeviceMgr* VLAudioServiceBackend::deviceMgr() { return psAppMgr()->ipsAudioDeviceMgr(); }

// Takes two steps, since the configuration hangs off the audio agent. With no agent the result is
// null, which both device selectors turn into nullopt.
ps::IPSAudioConfig* VLAudioServiceBackend::audioConfig() {
  auto* agent = psAppMgr()->ipsAudioAgent();
  return agent ? agent->GetAudioConfig() : nullptr;
}

// Only the address is handed out: it carries no ownership and does not keep the scene context
// alive.
const void* VLAudioServiceBackend::eventSender() { return VLPSMgr::sceneContextForScene(VLPSSceneDefault).get(); }

// ---- Microphone mode

bool VLAudioServiceBackend::setMicrophoneMode(std::int32_t mode) {
  // The service numbers its noise suppression modes differently from the microphone modes used by
  // callers, so the value is converted here and converted back in microphoneMode. Changing one
  // conversion without the other would make a stored mode read back as a different one.
  psAudioMgr()->setNoiseSuppressMode(
      static_cast<std::int32_t>(VLAuidoSettingController::noiseSuppressModeFromMicrophoneModes(mode)));
  // There is no path to false here, unlike in the conference version, which fails without an audio
  // interface.
  return true;
}

std::int32_t VLAudioServiceBackend::microphoneMode() {
  return VLAuidoSettingController::microphoneModesFromNoiseSuppressMode(psAudioMgr()->noiseSuppressMode());
}

bool VLAudioServiceBackend::isPersonalizedAudioIsolationEnabled() {
  return psContextMgr()->isPersonalizedAudioIsolationEnabled();
}

void VLAudioServiceBackend::setHighBackgroundNoiseSuppression() {
  psAudioMgr()->setBgNoiseSuppress(kHighBackgroundNoiseSuppression);
}

// ---- Personalised voice

bool VLAudioServiceBackend::isSmartRecognitionForVoiceShown() {
  return psContextMgr()->isShowSmartRecognitionForVoiceEnabled();
}

bool VLAudioServiceBackend::isSmartRecognitionVoicePopupAccepted() {
  return psContextMgr()->isUserAcceptedSmartRecognitionVoicePopup();
}

void VLAudioServiceBackend::acceptSmartRecognitionVoicePopup() {
  // Goes to the app manager, while the matching query above asks the context manager.
  psAppMgr()->setNeedSmartRecognitionPopup(kSmartRecognitionPopupVoice, false);
}

bool VLAudioServiceBackend::isFTUPersonalizedVoiceIsolation() {
  return psAudioMgr()->isFTUPersonalizedVoiceIsolation();
}

bool VLAudioServiceBackend::isPersonalVoiceDisclaimerAgreed() {
  // The service records first use, the reverse of agreement: true there gives false here. Agreeing
  // marks the first use as over, and resetting sets it to true again, which makes this answer
  // false.
  return !psContextMgr()->isFirstTimeUsePersonalVoiceIsolation();
}

void VLAudioServiceBackend::agreePersonalVoiceDisclaimer() {
  psContextMgr()->setNotFirstTimeUsePersonalVoiceIsolation();
}

void VLAudioServiceBackend::resetPersonalVoiceDisclaimer() {
  psContextMgr()->setFirstTimeUsePersonalVoiceIsolation(true);
}

void VLAudioServiceBackend::deletePersonalVoiceSignature(bool manual) {
  // In a standalone meeting the main process is told as well, with the same manual value. The
  // message comes in addition to the local deletion, which runs in both cases.
  if (vl_audio_setting::isStandaloneMeeting())
    VLPublishToMainProcess("setting/delete-personalized-audio-signature", {{"manual", manual}});
  psAudioMgr()->deletePersonlizeAudioSignatureManual(manual, true);
}

// ---- Devices

std::optional<int> VLAudioServiceBackend::selectMicrophone(const Bsk::CStringT<char>& deviceID,
                                                           const Bsk::CStringT<char>&) {
  // The service picks by device ID alone, so the name is ignored. Nullopt means that no
  // configuration was available; otherwise the service's own int comes back unchanged.
  auto* config = audioConfig();
  if (!config) return std::nullopt;
  return config->SetDefaultMicId(VLPSSceneDefault, deviceID);
}

std::optional<int> VLAudioServiceBackend::selectSpeaker(const Bsk::CStringT<char>& deviceID,
                                                        const Bsk::CStringT<char>&) {
  auto* config = audioConfig();
  if (!config) return std::nullopt;
  return config->SetDefaultSpkId(VLPSSceneDefault, deviceID);
}

// Speaker and microphone are started and stopped by separate calls, and none of the four touches
// the other device. A caller that starts both has to stop both.
void VLAudioServiceBackend::startSpkForIdle() { psAudioMgr()->startSpkForIdle(); }

void VLAudioServiceBackend::startMicForIdle() { psAudioMgr()->startMicForIdle(); }

void VLAudioServiceBackend::stopSpkForIdle() { psAudioMgr()->stopSpkForIdle(); }

void VLAudioServiceBackend::stopMicForIdle() { psAudioMgr()->stopMicForIdle(); }

bool VLAudioServiceBackend::isAudioDeviceInstalled() { return psAudioMgr()->isAudioDeviceInstalled(); }

// Lets a caller distinguish a missing device manager from a real empty answer, since the getters
// below return an empty ID or 0 channels in either case.
bool VLAudioServiceBackend::hasAudioDeviceMgr() { return deviceMgr() != nullptr; }

Bsk::CStringT<char> VLAudioServiceBackend::workingMicID() {
  auto* mgr = deviceMgr();
  return mgr ? mgr->GetWorkingMicID() : Bsk::CStringT<char>();
}

Bsk::CStringT<char> VLAudioServiceBackend::workingSpkID() {
  auto* mgr = deviceMgr();
  return mgr ? mgr->GetWorkingSpkID() : Bsk::CStringT<char>();
}

void VLAudioServiceBackend::applyEchoCancellation(bool enable) {
  // Without a device manager the request is dropped and the caller is not told.
  if (auto* mgr = deviceMgr()) mgr->ApplyEchoCancellation(enable);
}

// The count is returned and the mask is written through the pointer. With no device manager the
// result is 0 and the mask is left untouched, so the caller should initialise it beforehand.
std::int32_t VLAudioServiceBackend::inputChannels(std::uint32_t* excludedMask) {
  auto* mgr = deviceMgr();
  return mgr ? mgr->GetInputChannels(excludedMask, Bsk::CStringT<char>()) : 0;
}

void VLAudioServiceBackend::setInputChannels(std::uint32_t excludedMask) {
  // The mask has the same sense as the one read by inputChannels: it marks channels to leave out,
  // not those to use.
  if (auto* mgr = deviceMgr()) mgr->SetInputChannels(excludedMask, Bsk::CStringT<char>());
}

// ---- Voice print

bool VLAudioServiceBackend::startRecordMicDummy() { return psAudioMgr()->startRecordMicDummy(); }

bool VLAudioServiceBackend::recordVoicePrint() { return psAudioMgr()->recordVoicePrint(); }

bool VLAudioServiceBackend::stopRecordMic() { return psAudioMgr()->stopRecordMic(); }

bool VLAudioServiceBackend::stopRecordVoicePrint() { return psAudioMgr()->stopRecordVoicePrint(); }

bool VLAudioServiceBackend::playVoicePrint() { return psAudioMgr()->playVoicePrint(); }

// ---- Unmute privacy

std::int32_t VLAudioServiceBackend::allowedUnmutePrivacyHostInfoCount() {
  // Count and lookup are separate calls with no snapshot between them, so a count taken before a
  // removal should be read again before indexing.
  return psContextMgr()->allowedUnmutePrivacyHostInfoCount();
}

bool VLAudioServiceBackend::getAllowedUnmutePrivacyHostInfoAtIndex(long index, std::optional<std::string>* hostID,
                                                                   std::optional<std::string>* hostName) {
  // The manager fills the caller's two optionals directly, and its bool is the only sign of
  // whether the lookup worked.
  return psContextMgr()->getAllowedUnmutePrivacyHostInfoAtIndex(index, hostID, hostName);
}

bool VLAudioServiceBackend::removeAllowedUnmutePrivacyHostInfo(const std::optional<std::string>& hostID) {
  // A nullopt ID is passed along as it is; no check is made here.
  return psContextMgr()->removeAllowedUnmutePrivacyHostInfo(hostID);
}

std::optional<std::string> VLAudioServiceBackend::activeMeetingHostID() {
  return psContextMgr()->activeMeetingHostID();
}
