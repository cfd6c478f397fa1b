#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSDevice.h"

namespace ps {
struct PSAudioDevice;
}

// A microphone or speaker of the settings service.
class VLPSAudioDevice : public VLPSDevice {
 public:
  using VLPSDevice::VLPSDevice;
  // Nil for a record without id; an empty name or alias stays nil.
  static std::shared_ptr<VLPSAudioDevice> initWithAudioDevice(const ps::PSAudioDevice* device, VLPSScene scene);
};
