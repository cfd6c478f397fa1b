#pragma once

#include <memory>
#include <string>

#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

// A generated backup key. The key is overwritten when the object goes.
class VLEncryptBackupKeyGenerateData : public NSObject {
 public:
  ~VLEncryptBackupKeyGenerateData() override;
  static std::shared_ptr<VLEncryptBackupKeyGenerateData> generateDataBy(
      const VlPTKbCryptoNS::VlGenerateBackupKeyResult* result);
  const std::string& backupKey() const { return backupKey_; }
  void setBackupKey(std::string key) { backupKey_ = std::move(key); }

 private:
  std::string backupKey_;
};
