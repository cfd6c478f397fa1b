#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "SettingsServiceClient/VLPSObject.h"

// A microphone, speaker or camera of the settings service, or one of the two
// pseudo devices: the system's current device ("Same as System") and none.
class VLPSDevice : public VLPSObject {
 public:
  using VLPSObject::VLPSObject;

  const std::optional<std::string>& deviceID() const { return deviceID_; }
  void setDeviceID(std::optional<std::string> value) { deviceID_ = std::move(value); }
  const std::optional<std::string>& name() const { return name_; }
  void setName(std::optional<std::string> value) { name_ = std::move(value); }
  const std::optional<std::string>& alias() const { return alias_; }
  void setAlias(std::optional<std::string> value) { alias_ = std::move(value); }
  bool isVideo() const { return isVideo_; }
  void setIsVideo(bool value) { isVideo_ = value; }
  bool isSameAsSystem() const { return isSameAsSystem_; }
  void setIsSameAsSystem(bool value) { isSameAsSystem_ = value; }
  bool isNone() const { return isNone_; }
  void setIsNone(bool value) { isNone_ = value; }
  bool isNotNone() const { return !isNone_; }
  bool isNotSameAsSystem() const { return !isSameAsSystem_; }

  // Pseudo devices of one kind are equal whatever their scene; others by id,
  // and a device without id equals only itself.
  bool isEqual(const NSObject* other) const;
  std::size_t hash() const;

 private:
  std::optional<std::string> deviceID_;
  std::optional<std::string> name_;
  std::optional<std::string> alias_;
  bool isVideo_ = false;
  bool isSameAsSystem_ = false;
  bool isNone_ = false;
};
