#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Router service through which other modules switch the microphone or the
// speaker. Ids and names may be nil.
class VLAudioSettingProtocol {
 public:
  virtual ~VLAudioSettingProtocol() = default;
  virtual void changeMicDeviceId(const std::optional<std::string>& deviceId,
                                 const std::optional<std::string>& deviceName) = 0;
  virtual void changeSpeakerDeviceId(const std::optional<std::string>& deviceId,
                                     const std::optional<std::string>& deviceName) = 0;
  // YES when a device-status code means the device list must be reloaded.
  virtual bool refreshDevice(std::uint32_t code, std::uint32_t deviceType) = 0;
};
