#include "Setting/Audio/VLDeviceStatusHelper.h"

#include "Helper/VLSettingLog.h"
#include "Helper/VLSingleton.h"

std::shared_ptr<VLDeviceStatusHelper> VLDeviceStatusHelper::shared() {
  return VLSingleton<VLDeviceStatusHelper>::shared();
}

void VLDeviceStatusHelper::startup() {
  if (started_) return;
  started_ = true;
  VLSettingLog("device status relay started");
}
