#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "Setting/Audio/VLAudioSettingProtocol.h"

// Switches the microphone or speaker: through the meeting's audio interface
// in a meeting process, else through the settings service. Runs on its
// caller's thread and keeps no state.
class VLAudioSettingMgr : public NSObject, public VLAudioSettingProtocol {
 public:
  static void load();
  static std::shared_ptr<VLAudioSettingMgr> shared();
  VLAudioSettingMgr();
  ~VLAudioSettingMgr() override;

  void changeMicDeviceId(const std::optional<std::string>& deviceId,
                         const std::optional<std::string>& deviceName) override;
  void changeSpeakerDeviceId(const std::optional<std::string>& deviceId,
                             const std::optional<std::string>& deviceName) override;
  bool refreshDevice(std::uint32_t code, std::uint32_t deviceType) override;
};
