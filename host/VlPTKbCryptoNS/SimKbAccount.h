#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VlPTKbCryptoNS/VlKbEscrowRecords.h"

namespace kb_sim {

// The simulated service's account: the identity as records, and what the
// service decides from (provisioning state, the accepted backup key, the
// devices whose removal would lose data). Main thread only.
class SimKbAccount {
 public:
  // {"seqno", "provisionState", "backupKey", "now", "allowUserCreateBackupKey",
  //  "thisDevice", "devices", "accounts", "accountId", "escrowAdmin"}; a
  // device is {"id", "name", "type", "platform", "active", "reviewed",
  // "removed", "escrow", "warning", "dataLoss", "added", "removedAt",
  // "accessed"}, an account {"name", "type", "reviewed", "past", "removed",
  // "added", "removedAt", "updated"}. Times are seconds since 1970.
  bool load(const nlohmann::json& account, std::string* error);

  const VlPTKbCryptoNS::VlIdentityAndDevices& identity() const { return identity_; }
  std::int32_t provisionState() const { return provisionState_; }
  bool allowUserCreateBackupKey() const { return allowUserCreateBackupKey_; }
  const std::string& backupKey() const { return backupKey_; }
  void setBackupKey(std::string key) { backupKey_ = std::move(key); }
  std::vector<VlPTKbCryptoNS::VlBasicUserDeviceInfo> unreviewedDevices() const;

  // Each answers 0 or the service's error code, changing the account only on 0.
  std::int32_t review(std::uint64_t seqno, const std::vector<std::string>& deviceIds, bool accessLossAck);
  std::int32_t revoke(std::uint64_t seqno, const std::vector<std::string>& deviceIds, bool accessLossAck);
  std::int32_t checkBackupKey(const std::string& key) const;
  void provisionThisDevice();
  // Keeps the key as the account's backup key and lists it as a key device.
  void addBackupKey(const std::string& key);

 private:
  std::int32_t checkRemoval(std::uint64_t seqno, const std::vector<std::string>& deviceIds, bool accessLossAck) const;
  void remove(const std::vector<std::string>& deviceIds);

  VlPTKbCryptoNS::VlIdentityAndDevices identity_;
  std::int32_t provisionState_ = 0;
  bool allowUserCreateBackupKey_ = true;
  std::string backupKey_;
  std::set<std::string> dataLossDevices_;
  std::int64_t now_ = 1700000000;
};

std::filesystem::path defaultAccountFile();

}  // namespace kb_sim
