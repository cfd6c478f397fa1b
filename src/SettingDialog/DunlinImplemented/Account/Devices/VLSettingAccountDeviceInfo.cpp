/*
 * Copies one messenger device record into an object that the device list can hold, turning empty
 * strings into absent values and integer flags into booleans. The fields are filled in the factory
 * and have only getters, so a record does not change afterwards.
 */
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSettingAccountDeviceInfo.h"

#include "Foundation/NSString.h"
#include "Starling/VLUtil.h"

std::shared_ptr<VLSettingAccountDeviceInfo> VLSettingAccountDeviceInfo::deviceInfoWithInfo(const vDeviceInfo& info) {
  auto record = std::make_shared<VLSettingAccountDeviceInfo>();
  record->deviceName_ = info.name.IsEmpty() ? localizedString("LN_UnnamedDevice_78082") : info.name.str();
  // Left unset when empty, so that readers can tell a missing identifier from a real one and
  // choose their own fallback.
  if (!info.id.IsEmpty()) record->deviceID_ = info.id.str();
  if (!info.resource.IsEmpty()) record->resource_ = info.resource.str();
  record->resType_ = info.resourceType;
  record->isCurrentSession_ = info.current != 0;
  record->isSupportedSignOut_ = info.signOutSupported != 0;
  record->presenceInfo_ = info.presence;
  return record;
}

// Absent values print as "(null)" and flags as 1 or 0.
std::string VLSettingAccountDeviceInfo::description() const {
  return "deviceName: " + deviceName_ + ",\ndeviceID: " + deviceID_.value_or("(null)") +
         ",\nresource: " + resource_.value_or("(null)") + ",\nresType: " + std::to_string(resType_) +
         ",\nisCurrentSession: " + std::to_string(isCurrentSession_ ? 1 : 0) +
         ",\nisSupportedSignOut: " + std::to_string(isSupportedSignOut_ ? 1 : 0) +
         ",\npresence: " + std::to_string(presenceInfo_._presence) +
         ",\npresenceStatus: " + std::to_string(presenceInfo_._presenceStatus);
}
