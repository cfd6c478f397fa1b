/*
 * Carries one identity object and a list of device objects through shared pointers, so that
 * several holders can work on the same instances.
 */
#pragma once

#include <memory>
#include <vector>

#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

// Forward declarations are enough because only shared pointers to these types are stored here.
class VLEncryptDevice;
class VLEncryptIdentityData;

// The identity and the devices to review after a backup key was entered.
class VLEncryptBackupKeyShareData : public NSObject {
 public:
  static std::shared_ptr<VLEncryptBackupKeyShareData> shareDataBy(
      const VlPTKbCryptoNS::VlDevicesToReviewForBackupKey* record);
  std::shared_ptr<VLEncryptIdentityData> identityData() const { return identityData_; }
  void setIdentityData(std::shared_ptr<VLEncryptIdentityData> data) { identityData_ = std::move(data); }
  // Returns a reference to the member, so a later setDevices() changes what the caller sees.
  const std::vector<std::shared_ptr<VLEncryptDevice>>& devices() const { return devices_; }
  void setDevices(std::vector<std::shared_ptr<VLEncryptDevice>> devices) { devices_ = std::move(devices); }

 private:
  std::shared_ptr<VLEncryptIdentityData> identityData_;
  std::vector<std::shared_ptr<VLEncryptDevice>> devices_;
};
