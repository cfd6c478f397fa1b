/*
 * Adapts the wizard's media interface to the meeting's audio and video interfaces. The one piece
 * of state kept is the handle of the last sound started, shared by the speaker test and the
 * playback of the recording.
 */
#pragma once

#include <cstdint>

#include "Foundation/NSObject.h"
#include "Setting/Wizard/VLWizardMediaBackend.h"

// The wizard's media over the meeting's own audio and video interfaces,
// fetched anew at each use. One sound at a time, by its handle.
class VLWizardBskMediaBackend : public NSObject, public VLWizardMediaBackend {
 public:
  // Means that there is no sound to stop; stopPlaySpeakerTest returns early on it.
  static constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;

  bool isCameraAvailable() override;
  bool isMicUseSystemDefault(bool* mandatory) override;
  bool isSpeakerUseSystemDefault(bool* mandatory) override;
  Devices cameraDevices() override;
  Devices micDevices() override;
  Devices speakerDevices() override;
  std::optional<std::string> defaultCameraDeviceID() override;
  std::optional<std::string> defaultMicDeviceID() override;
  std::optional<std::string> defaultSpeakerDeviceID() override;
  bool setDefaultCameraDeviceID(const std::optional<std::string>& deviceID,
                                const std::optional<std::string>& deviceName) override;
  bool setDefaultMicDeviceID(const std::optional<std::string>& deviceID,
                             const std::optional<std::string>& deviceName) override;
  bool setDefaultSpeakerDeviceID(const std::optional<std::string>& deviceID,
                                 const std::optional<std::string>& deviceName) override;
  bool startPlaySpeakerTest() override;
  void stopPlaySpeakerTest() override;
  bool startRecordMicTest() override;
  void stopRecordMicTest() override;
  bool startPlayRecordedMic() override;
  // The recording's playback keeps its handle in the same field, so the speaker stop ends it as
  // well.
  void stopPlayRecordedMic() override { stopPlaySpeakerTest(); }
  // Zero is also the type the wizard controller falls back to when its delegate states no
  // preference.
  std::uint64_t backendType() override { return 0; }

  std::uint32_t ringHandle() const { return ringHandle_; }

 private:
  std::uint32_t ringHandle_ = kNoHandle;
};
