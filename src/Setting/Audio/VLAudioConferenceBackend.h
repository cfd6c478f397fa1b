#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Setting/Audio/VLAudioSettingBackend.h"

class IBskAudioAPI;
class IBskConfContext;
class IBskConfInst;

// The audio settings over the meeting's conference interfaces. Besides the
// operations with two backends it serves those that always go to the
// meeting: its audio features and its headset and earbuds control.
class VLAudioConferenceBackend final : public VLAudioSettingBackend {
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
  void deletePersonalVoiceSignature(bool manual) override;
  // Through the current session's instance.
  std::optional<int> selectMicrophone(const Bsk::CStringT<char>& deviceID,
                                      const Bsk::CStringT<char>& deviceName) override;
  std::optional<int> selectSpeaker(const Bsk::CStringT<char>& deviceID, const Bsk::CStringT<char>& deviceName) override;
  const void* eventSender() override { return nullptr; }

  // The meeting audio manager's features, on while an Audio page is shown.
  void addAudioFeatures(std::span<const int> features);
  void releaseAudioFeatures(std::span<const int> features);
  // Headset and earbuds control as the audio interface reports them.
  bool isHeadsetControlEnabled();
  bool isEarbudsControlEnabled();

 private:
  // Evaluated afresh at every use; each may be null.
  static IBskAudioAPI* bskAudioApi();
  static IBskConfContext* bskConfContext();
  static IBskConfInst* bskConfInst();
  static IBskAudioAPI* currentSessionAudioApi();
};
