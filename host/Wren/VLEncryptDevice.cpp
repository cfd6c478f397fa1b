/*
 * Turns a service device record into the object the encryption windows show. The constructor
 * copies the record's values, and the texts and icon names are worked out from the current fields
 * on each call, so a setter takes effect at the next read.
 */
#include "Wren/VLEncryptDevice.h"

#include <ctime>

std::string VLEncryptDateString(std::int64_t seconds) {
  if (seconds == 0) return {};
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  // The ten characters of a date such as "1970-01-02" (from 86400) and the NUL fit.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
  return text;
}

VLEncryptDevice::VLEncryptDevice(const VlPTKbCryptoNS::VlBasicUserDeviceInfo& info)
    : deviceId_(info.deviceId.str()),
      name_(info.name.str()),
      type_(info.type),
      platform_(info.platform),
      warning_(info.warningType),
      active_(info.active),
      unreviewed_(!info.reviewed),
      removed_(info.removed),
      escrow_(info.isEscrowDevice),
      removedTime_(info.removedTime.ToTimeT()),
      addedTime_(info.addedTime.ToTimeT()),
      dataAccessTime_(info.dataAccessTime.ToTimeT()) {}

std::string VLEncryptDevice::getMoreInfoDeviceName() const { return thisDevice_ ? name_ + " (this device)" : name_; }

std::string VLEncryptDevice::deviceIcon() const {
  // The type wins over the platform: a backup key with platform 1 still gets the key icon.
  if (isBackupKey()) return "encrypt_device_key";
  switch (platform_) {
    case 1:
      return "encrypt_device_phone";
    case 2:
      return "encrypt_device_tablet";
    case 3:
      return "encrypt_device_web";
    default:
      return "encrypt_device_computer";
  }
}

std::string VLEncryptDevice::descTimeString() const {
  // Removal comes before the other dates; a zero time means the date is unknown and is left out.
  if (removed_) return removedTime_ ? "Removed " + VLEncryptDateString(removedTime_) : "Removed";
  if (showAccessDate_ && dataAccessTime_) return "Last accessed " + VLEncryptDateString(dataAccessTime_);
  return addedTime_ ? "Added " + VLEncryptDateString(addedTime_) : std::string();
}

void VLEncryptDevice::configProvisionDevice() {
  thisDevice_ = true;
  active_ = true;
  removed_ = false;
  checked_ = true;
  // Locks the box, which was just checked.
  disableCheckBox_ = true;
}
