#include "Setting/Audio/VLDeviceStatusHelper.h"

#include "Helper/VLSettingLog.h"

std::shared_ptr<VLDeviceStatusHelper> VLDeviceStatusHelper::shared() {
  static auto instance = std::make_shared<VLDeviceStatusHelper>();
  return instance;
}

void VLDeviceStatusHelper::startup() {
  if (started_) return;
  started_ = true;
  VLSettingLog("device status relay started");
}
