#pragma once

#include <string>
#include <vector>

#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"

// The user's answer to an escrow prompt: devices to remove or a typed
// backup key. Lives for one answer; the key is overwritten when it goes.
class VLEscrowUIActionData : public NSObject {
 public:
  ~VLEscrowUIActionData() override;
  const std::vector<std::string>& toRevokeArray() const { return toRevokeArray_; }
  void setToRevokeArray(std::vector<std::string> ids) { toRevokeArray_ = std::move(ids); }
  const std::string& backupKey() const { return backupKey_; }
  void setBackupKey(std::string key);
  // The service's form; the caller wipes it after its one call.
  VlPTKbCryptoNS::VlEscrowUIData getEscrowUIData() const;

 private:
  std::vector<std::string> toRevokeArray_;
  std::string backupKey_;
};
