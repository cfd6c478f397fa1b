#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Foundation/NSObject.h"

// A camera, speaker or microphone as the test wizard lists it.
class VLWizardDevice : public NSObject {
 public:
  // A nil id or name is stored as "".
  static std::shared_ptr<VLWizardDevice> deviceWithID(const std::optional<std::string>& deviceID,
                                                      const std::optional<std::string>& deviceName, bool selected) {
    auto device = std::make_shared<VLWizardDevice>();
    device->selected = selected;
    device->deviceID = deviceID.value_or("");
    device->deviceName = deviceName.value_or("");
    return device;
  }
  bool selected = false;
  std::string deviceID;
  std::string deviceName;
};
