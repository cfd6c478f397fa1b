#pragma once

#include <cstdint>

// The sessions list's requests, carried out by the My Account page.
class VLSDeviceManagementDelegate {
 public:
  virtual ~VLSDeviceManagementDelegate() = default;
  virtual void deviceManagementSignOutClickWithRow(std::int64_t row, bool isSignOut) = 0;
  virtual void deviceManagementRefreshClick() = 0;
  virtual void deviceManagementSignOutAllSession() = 0;
  virtual void deviceManagementEncryptButtonClick() = 0;
};
