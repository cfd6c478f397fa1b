#pragma once

#include <memory>

#include "Foundation/NSObject.h"
#include "VirtualEffects/Common/VLVideoSettingProtocol.h"

// Switches the camera: on the meeting's video interface in a meeting
// process, else as the settings service's default camera. Keeps no state.
class VLVideoSettingMgr : public NSObject, public VLVideoSettingProtocol {
 public:
  static void load();
  static std::shared_ptr<VLVideoSettingMgr> shared();
  ~VLVideoSettingMgr() override;

  void changeCameraDeviceId(const std::optional<std::string>& deviceId,
                            const std::optional<std::string>& deviceName) override;
};
