#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Setting/Wizard/VLWizardDevice.h"

// What the wizard's test page needs of the media: device lists, the active
// device of each kind, the test sound, the test recording and its playback.
class VLWizardMediaBackend {
 public:
  using Devices = std::vector<std::shared_ptr<VLWizardDevice>>;
  virtual ~VLWizardMediaBackend() = default;
  virtual bool isCameraAvailable() = 0;
  // The pointer (may be null) is handed to the service, which may fill it.
  virtual bool isMicUseSystemDefault(bool* mandatory) = 0;
  virtual bool isSpeakerUseSystemDefault(bool* mandatory) = 0;
  virtual Devices cameraDevices() = 0;
  virtual Devices micDevices() = 0;
  virtual Devices speakerDevices() = 0;
  // nil when there is none.
  virtual std::optional<std::string> defaultCameraDeviceID() = 0;
  virtual std::optional<std::string> defaultMicDeviceID() = 0;
  virtual std::optional<std::string> defaultSpeakerDeviceID() = 0;
  // For speaker and microphone an empty (or nil) id selects the system's default.
  virtual bool setDefaultCameraDeviceID(const std::optional<std::string>& deviceID,
                                        const std::optional<std::string>& deviceName) = 0;
  virtual bool setDefaultMicDeviceID(const std::optional<std::string>& deviceID,
                                     const std::optional<std::string>& deviceName) = 0;
  virtual bool setDefaultSpeakerDeviceID(const std::optional<std::string>& deviceID,
                                         const std::optional<std::string>& deviceName) = 0;
  virtual bool startPlaySpeakerTest() = 0;
  virtual void stopPlaySpeakerTest() = 0;
  virtual bool startRecordMicTest() = 0;
  virtual void stopRecordMicTest() = 0;
  virtual bool startPlayRecordedMic() = 0;
  virtual void stopPlayRecordedMic() = 0;
  // 0: the meeting's interfaces; 1: the settings service.
  virtual std::uint64_t backendType() = 0;
};
