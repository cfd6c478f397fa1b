#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Setting/Audio/VLAudioSettingBackend.h"

class VLPSAppMgr;
class VLPSAudioMgr;
class VLPSContextMgr;
namespace ps {
class IPSAudioConfig;
class IPSAudioDeviceMgr;
}  // namespace ps

// The audio settings over the settings service of scene 1, through its
// wrappers. Besides the operations with two backends it serves those that
// always go to the service: the idle microphone and speaker, voice-print
// recording, the virtual audio driver's state, the working devices and
// input channels, and the hosts allowed to unmute the user.
class VLAudioServiceBackend final : public VLAudioSettingBackend {
 public:
  bool setMicrophoneMode(std::int32_t mode) override;
  std::int32_t microphoneMode() override;
  bool isPersonalizedAudioIsolationEnabled() override;
  void setHighBackgroundNoiseSuppression() override;
  bool isSmartRecognitionForVoiceShown() override;
  bool isSmartRecognitionVoicePopupAccepted() override;
  void acceptSmartRecognitionVoicePopup() override;
  bool isFTUPersonalizedVoiceIsolation() override;
  bool isPersonalVoiceDisclaimerAgreed() override;
  void agreePersonalVoiceDisclaimer() override;
  void resetPersonalVoiceDisclaimer() override;
  // A stand-alone meeting tells the main application first.
  void deletePersonalVoiceSignature(bool manual) override;
  std::optional<int> selectMicrophone(const Bsk::CStringT<char>& deviceID,
                                      const Bsk::CStringT<char>& deviceName) override;
  std::optional<int> selectSpeaker(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) override;
  // Scene 1's context.
  const void* eventSender() override;

  // The microphone and speaker kept open while an Audio page is shown.
  void startSpkForIdle();
  void startMicForIdle();
  void stopSpkForIdle();
  void stopMicForIdle();

  // Voice print: each answers whether the service did it.
  bool startRecordMicDummy();
  bool recordVoicePrint();
  bool stopRecordMic();
  bool stopRecordVoicePrint();
  bool playVoicePrint();

  bool isAudioDeviceInstalled();

  // The device manager's working devices and the working microphone's input
  // channels. Without the device manager: ids empty, 0 channels, nothing set.
  bool hasAudioDeviceMgr();
  Bsk::CStringT<char> workingMicID();
  Bsk::CStringT<char> workingSpkID();
  void applyEchoCancellation(bool enable);
  // The channel count; excludedMask gets the channels left out.
  std::int32_t inputChannels(std::uint32_t* excludedMask);
  void setInputChannels(std::uint32_t excludedMask);

  // Hosts the user allowed to unmute them, and the running meeting's host.
  std::int32_t allowedUnmutePrivacyHostInfoCount();
  bool getAllowedUnmutePrivacyHostInfoAtIndex(long index, std::optional<std::string>* hostID,
                                              std::optional<std::string>* hostName);
  bool removeAllowedUnmutePrivacyHostInfo(const std::optional<std::string>& hostID);
  std::optional<std::string> activeMeetingHostID();

 private:
  // Evaluated afresh at every use.
  std::shared_ptr<VLPSAppMgr> psAppMgr();
  std::shared_ptr<VLPSAudioMgr> psAudioMgr();
  std::shared_ptr<VLPSContextMgr> psContextMgr();
  ps::IPSAudioDeviceMgr* deviceMgr();
  ps::IPSAudioConfig* audioConfig();
};
