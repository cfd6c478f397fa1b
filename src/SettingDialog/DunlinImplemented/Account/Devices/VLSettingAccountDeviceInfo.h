#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "App/IVeltMessenger.h"
#include "Foundation/NSObject.h"

// One row of the older device list, from the messenger's record. An empty
// name shows the unnamed-device text; an empty identifier or resource is nil.
class VLSettingAccountDeviceInfo : public NSObject {
 public:
  static std::shared_ptr<VLSettingAccountDeviceInfo> deviceInfoWithInfo(const vDeviceInfo& info);

  const std::string& deviceName() const { return deviceName_; }
  const std::optional<std::string>& deviceID() const { return deviceID_; }
  const std::optional<std::string>& resource() const { return resource_; }
  std::int32_t resType() const { return resType_; }
  bool isCurrentSession() const { return isCurrentSession_; }
  bool isSupportedSignOut() const { return isSupportedSignOut_; }
  const VeltIMPresenceInfo_s& presenceInfo() const { return presenceInfo_; }
  std::string description() const;

 private:
  std::string deviceName_;
  std::optional<std::string> deviceID_, resource_;
  std::int32_t resType_ = 0;
  bool isCurrentSession_ = false, isSupportedSignOut_ = false;
  VeltIMPresenceInfo_s presenceInfo_;
};
