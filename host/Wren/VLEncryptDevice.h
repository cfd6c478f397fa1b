#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

// One device of the account as the encryption windows show it; a backup key
// when its type is 5. Shared by identity between lists, tree nodes and cells.
class VLEncryptDevice : public NSObject {
 public:
  VLEncryptDevice() = default;
  explicit VLEncryptDevice(const VlPTKbCryptoNS::VlBasicUserDeviceInfo& info);

  const std::string& deviceId() const { return deviceId_; }
  void setDeviceId(std::string id) { deviceId_ = std::move(id); }
  std::int32_t type() const { return type_; }
  void setType(std::int32_t type) { type_ = type; }
  bool isBackupKey() const { return type_ == VlPTKbCryptoNS::kVlDeviceTypeBackupKey; }
  std::int32_t platform() const { return platform_; }

  const std::string& getDeviceName() const { return name_; }
  void setDeviceName(std::string name) { name_ = std::move(name); }
  // The name with this computer marked, as the more-info panel heads it.
  std::string getMoreInfoDeviceName() const;
  std::string deviceIcon() const;
  // "Added <date>", or the last data access when asked for.
  std::string descTimeString() const;

  bool active() const { return active_; }
  void setActive(bool active) { active_ = active; }
  bool unreviewed() const { return unreviewed_; }
  void setUnreviewed(bool unreviewed) { unreviewed_ = unreviewed; }
  bool isActiveEscrowDevice() const { return escrow_ && active_ && !removed_; }
  bool isRemoved() const { return removed_; }
  void setRemoved(bool removed) { removed_ = removed; }
  std::int64_t removedTime() const { return removedTime_; }
  std::int64_t addedTime() const { return addedTime_; }
  std::int64_t dataAccessTime() const { return dataAccessTime_; }
  // 0: no warning.
  std::int32_t getMoreInfoHeadType() const { return warning_; }
  bool isThisDevice() const { return thisDevice_; }
  // Readies it as the device being provisioned: this device, active, checked.
  void configProvisionDevice();
  void setIsThisDevice(bool thisDevice) { thisDevice_ = thisDevice; }

  bool showCheckBox() const { return showCheckBox_; }
  void setShowCheckBox(bool show) { showCheckBox_ = show; }
  bool checked() const { return checked_; }
  void setChecked(bool checked) { checked_ = checked; }
  bool disableCheckBox() const { return disableCheckBox_; }
  void setDisableCheckBox(bool disable) { disableCheckBox_ = disable; }
  bool isHover() const { return isHover_; }
  void setIsHover(bool hover) { isHover_ = hover; }
  bool showAccessDate() const { return showAccessDate_; }
  void setShowAccessDate(bool show) { showAccessDate_ = show; }

 private:
  std::string deviceId_, name_;
  std::int32_t type_ = 0, platform_ = 0, warning_ = 0;
  bool active_ = true, unreviewed_ = false, removed_ = false, escrow_ = false, thisDevice_ = false;
  std::int64_t removedTime_ = 0, addedTime_ = 0, dataAccessTime_ = 0;
  bool showCheckBox_ = false, checked_ = true, disableCheckBox_ = false, isHover_ = false, showAccessDate_ = false;
};

// A date as "yyyy-MM-dd" (UTC); empty for 0.
std::string VLEncryptDateString(std::int64_t seconds);
