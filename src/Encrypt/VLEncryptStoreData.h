#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Foundation/NSObject.h"

// What the encryption manager remembers of one request until its answer:
// the identity's sequence number, the devices it is about, and whether the
// My Account page's window asked.
class VLEncryptStoreData : public NSObject {
 public:
  std::int64_t seqno() const { return seqno_; }
  void setSeqno(std::int64_t seqno) { seqno_ = seqno; }
  // Empty for nil.
  const std::vector<std::string>& deviceIds() const { return deviceIds_; }
  void setDeviceIds(std::vector<std::string> ids) { deviceIds_ = std::move(ids); }
  bool isInSetting() const { return isInSetting_; }
  void setIsInSetting(bool inSetting) { isInSetting_ = inSetting; }

 private:
  std::int64_t seqno_ = 0;
  std::vector<std::string> deviceIds_;
  bool isInSetting_ = false;
};
