#pragma once

#include <cstdint>
#include <optional>

#include "Plover/CStringT.h"

class VLAudioConferenceBackend;
class VLAudioServiceBackend;

// The audio settings' way to their process's services: the settings service
// of scene 1 (VLAudioServiceBackend) or the meeting's conference interfaces
// (VLAudioConferenceBackend). Audio has no copies: the Audio controller asks
// forOperation() again for every operation that has two backends, so a change
// of the unified-audio flag takes effect at the next one. An implementation
// looks its interfaces up at every call; without one a read answers NO or 0
// and a write does nothing, unless said otherwise. Stateless, made once.
class VLAudioSettingBackend {
 public:
  // The values both backends write for these operations.
  static constexpr std::int32_t kHighBackgroundNoiseSuppression = 3;
  static constexpr std::int32_t kSmartRecognitionPopupVoice = 1;

  virtual ~VLAudioSettingBackend() = default;

  // The settings service when this is the main process and scene 1's context
  // reports unified audio settings, else the meeting's; never remembered.
  static VLAudioSettingBackend& forOperation();
  static bool isUnified();
  // The meeting's in a meeting process, else the settings service.
  static VLAudioSettingBackend& ofProcess();
  // For operations that have one backend whatever the flag says.
  static VLAudioServiceBackend& service();
  static VLAudioConferenceBackend& conference();

  // Microphone mode, 1 to 4 as the Audio panel numbers them (4: personalised
  // voice isolation). NO: the meeting has no audio interface, nothing was set.
  virtual bool setMicrophoneMode(std::int32_t mode) = 0;
  // The meeting without audio interface: 0.
  virtual std::int32_t microphoneMode() = 0;
  virtual bool isPersonalizedAudioIsolationEnabled() = 0;
  virtual void setHighBackgroundNoiseSuppression() = 0;

  // Personalised voice's flags, kept by the backend.
  virtual bool isSmartRecognitionForVoiceShown() = 0;
  virtual bool isSmartRecognitionVoicePopupAccepted() = 0;
  virtual void acceptSmartRecognitionVoicePopup() = 0;
  virtual bool isFTUPersonalizedVoiceIsolation() = 0;
  virtual bool isPersonalVoiceDisclaimerAgreed() = 0;
  virtual void agreePersonalVoiceDisclaimer() = 0;
  virtual void resetPersonalVoiceDisclaimer() = 0;
  // manual NO: the automatic signature; YES: the recorded one.
  virtual void deletePersonalVoiceSignature(bool manual) = 0;

  // Device switches: the switch's result, none when the interface is missing.
  virtual std::optional<int> selectMicrophone(const Bsk::CStringT<char>& deviceID,
                                              const Bsk::CStringT<char>& deviceName) = 0;
  virtual std::optional<int> selectSpeaker(const Bsk::CStringT<char>& deviceID,
                                           const Bsk::CStringT<char>& deviceName) = 0;

  // The object the process's service posts its router events with; the
  // meeting's: none.
  virtual const void* eventSender() = 0;
};
