#pragma once

#include <optional>
#include <string>

// Router service through which a screen that offers a camera choice makes
// that camera the one this process uses. Failures only reach the log.
class VLVideoSettingProtocol {
 public:
  virtual ~VLVideoSettingProtocol() = default;
  virtual void changeCameraDeviceId(const std::optional<std::string>& deviceId,
                                    const std::optional<std::string>& deviceName) = 0;
};
