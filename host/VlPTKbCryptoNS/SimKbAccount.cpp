/*
 * Keeps a simulated key-backup account in memory and decides requests against it. Loading builds
 * the whole account from JSON; review and revoke share one check that runs before any change, and
 * the provisioning and backup-key calls edit the same identity. Later edits to the device list
 * raise the sequence number, so a removal request made with an older number is refused. Nothing is
 * locked, which is why the public members defined here check for the main thread.
 */
#include "VlPTKbCryptoNS/SimKbAccount.h"

#include <algorithm>

#include "Foundation/VLDataDirectory.h"
#include "Foundation/VLThreadCheck.h"

namespace kb_sim {

using namespace VlPTKbCryptoNS;

namespace {

constexpr std::int32_t kStaleSeqno = 1001;
constexpr std::int32_t kDataLoss = 1002;
constexpr std::int32_t kWrongBackupKey = 20002;
constexpr std::int32_t kLastDevice = 20014;

Bsk::Time timeAt(const nlohmann::json& j, const char* key) { return Bsk::Time::FromTimeT(j.value(key, 0LL)); }

// Missing fields describe an ordinary device: active, reviewed and not removed. The data-loss mark
// has no place in the record, so the id goes into the given set, which checkRemoval consults.
VlBasicUserDeviceInfo deviceFrom(const nlohmann::json& j, std::set<std::string>& dataLoss) {
  VlBasicUserDeviceInfo d;
  d.deviceId = j.value("id", std::string());
  d.name = j.value("name", std::string());
  d.type = j.value("type", 0);
  d.platform = j.value("platform", 0);
  d.active = j.value("active", true);
  d.reviewed = j.value("reviewed", true);
  d.removed = j.value("removed", false);
  d.isEscrowDevice = j.value("escrow", false);
  d.warningType = j.value("warning", 0);
  d.addedTime = timeAt(j, "added");
  d.removedTime = timeAt(j, "removedAt");
  d.dataAccessTime = timeAt(j, "accessed");
  if (j.value("dataLoss", false)) dataLoss.insert(d.deviceId.str());
  return d;
}

VlBasicAccountInfo accountFrom(const nlohmann::json& j) {
  VlBasicAccountInfo a;
  a.name = j.value("name", std::string());
  a.type = j.value("type", 0LL);
  a.reviewed = j.value("reviewed", true);
  a.past = j.value("past", false);
  a.removed = j.value("removed", false);
  a.addedTime = timeAt(j, "added");
  a.removedTime = timeAt(j, "removedAt");
  a.updatedTime = timeAt(j, "updated");
  return a;
}

bool listed(const std::vector<std::string>& ids, const VlKbString& id) {
  return std::find(ids.begin(), ids.end(), id.str()) != ids.end();
}

// A backup key is listed as a device but does not count as a live one, so it cannot be the device
// that keeps a removal from being refused.
bool isLiveDevice(const VlBasicUserDeviceInfo& d) { return d.active && !d.removed && d.type != kVlDeviceTypeBackupKey; }

}  // namespace

std::filesystem::path defaultAccountFile() {
  return VLDataDirectory("VlPTKbCryptoNS", KB_SOURCE_DATA_DIR) / "account.json";
}

bool SimKbAccount::load(const nlohmann::json& account, std::string* error) {
  VL_CHECK_MAIN_THREAD();
  if (!account.is_object()) {
    if (error) *error = "the account is not an object";
    return false;
  }
  try {
    // Everything is read into a fresh account that replaces this one only at the end, so a field
    // of the wrong type, which throws, leaves the current account as it was.
    SimKbAccount next;
    auto& id = next.identity_;
    id.seqno = account.value("seqno", 1ULL);
    next.provisionState_ = account.value("provisionState", 0);
    next.backupKey_ = account.value("backupKey", std::string());
    // The fallback is the fresh account's own clock, so the time of an earlier load does not carry
    // over.
    next.now_ = account.value("now", next.now_);
    next.allowUserCreateBackupKey_ = account.value("allowUserCreateBackupKey", true);
    if (account.contains("thisDevice")) id.thisDevice = deviceFrom(account["thisDevice"], next.dataLossDevices_);
    for (const auto& d : account.value("devices", nlohmann::json::array()))
      id.devices.push_back(deviceFrom(d, next.dataLossDevices_));
    for (const auto& a : account.value("accounts", nlohmann::json::array())) id.accounts.push_back(accountFrom(a));
    if (account.contains("accountId")) id.accountId = accountFrom(account["accountId"]);
    if (account.contains("escrowAdmin")) {
      const auto& admin = account["escrowAdmin"];
      id.hasEscrowAdmin = true;
      id.escrowAdmin.name = admin.value("name", std::string());
      id.escrowAdmin.email = admin.value("email", std::string());
      for (const auto& d : admin.value("devices", nlohmann::json::array()))
        id.escrowAdmin.devices.push_back(deviceFrom(d, next.dataLossDevices_));
      if (admin.contains("fingerprint"))
        id.escrowAdmin.fingerprint = VlFingerprintAndCtime{admin["fingerprint"].value("text", std::string()),
                                                           timeAt(admin["fingerprint"], "ctime")};
    }
    *this = std::move(next);
    return true;
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

std::vector<VlBasicUserDeviceInfo> SimKbAccount::unreviewedDevices() const {
  VL_CHECK_MAIN_THREAD();
  std::vector<VlBasicUserDeviceInfo> out;
  // Looks only at the main device list; this device's separate record and the escrow admin's
  // devices are not consulted.
  for (const auto& d : identity_.devices)
    if (!d.reviewed) out.push_back(d);
  return out;
}

std::int32_t SimKbAccount::checkRemoval(std::uint64_t seqno, const std::vector<std::string>& deviceIds,
                                        bool accessLossAck) const {
  // The first reason found wins: stale number, then data loss, then last device. With the account
  // at 5, a request carrying 4 gets 1001, while 5 or more passes this step.
  if (seqno < identity_.seqno) return kStaleSeqno;
  // With nothing to remove, the last-device test must not run, or an account without a live device
  // could never be reviewed.
  if (deviceIds.empty()) return 0;
  if (!accessLossAck)
    for (const auto& id : deviceIds)
      if (dataLossDevices_.count(id)) return kDataLoss;
  // With A and B live, removing A passes because B is left, and removing both gives 20014. Ids
  // that match no device have no effect on this test.
  bool anyLeft = std::any_of(identity_.devices.begin(), identity_.devices.end(),
                             [&](const auto& d) { return isLiveDevice(d) && !listed(deviceIds, d.deviceId); });
  return anyLeft ? 0 : kLastDevice;
}

void SimKbAccount::remove(const std::vector<std::string>& deviceIds) {
  // Removed devices stay in the list with their marks and removal time, and ids not found are
  // passed over.
  for (auto& d : identity_.devices)
    if (listed(deviceIds, d.deviceId)) {
      d.active = false;
      d.removed = true;
      d.removedTime = Bsk::Time::FromTimeT(now_);
    }
  // Rises once per call, however many devices matched, so a review that removes nothing also makes
  // earlier numbers stale.
  ++identity_.seqno;
}

std::int32_t SimKbAccount::review(std::uint64_t seqno, const std::vector<std::string>& deviceIds, bool accessLossAck) {
  VL_CHECK_MAIN_THREAD();
  // Checking first means a refusal leaves the reviewed marks untouched as well as the devices.
  if (auto code = checkRemoval(seqno, deviceIds, accessLossAck)) return code;
  for (auto& d : identity_.devices) d.reviewed = true;
  for (auto& a : identity_.accounts) a.reviewed = true;
  if (identity_.accountId) identity_.accountId->reviewed = true;
  remove(deviceIds);
  return 0;
}

std::int32_t SimKbAccount::revoke(std::uint64_t seqno, const std::vector<std::string>& deviceIds, bool accessLossAck) {
  VL_CHECK_MAIN_THREAD();
  if (auto code = checkRemoval(seqno, deviceIds, accessLossAck)) return code;
  // Unlike a review, this leaves the reviewed marks of devices and accounts as they are.
  remove(deviceIds);
  return 0;
}

std::int32_t SimKbAccount::checkBackupKey(const std::string& key) const {
  VL_CHECK_MAIN_THREAD();
  // The emptiness test comes first so that an account without a backup key rejects an empty key
  // too, instead of finding the two equal.
  return !backupKey_.empty() && key == backupKey_ ? 0 : kWrongBackupKey;
}

void SimKbAccount::provisionThisDevice() {
  VL_CHECK_MAIN_THREAD();
  provisionState_ = 0;
  // Without a record of this device only the provisioning state is cleared; the list and the
  // sequence number stay the same.
  if (!identity_.thisDevice) return;
  auto& self = *identity_.thisDevice;
  self.active = true;
  self.reviewed = true;
  self.addedTime = Bsk::Time::FromTimeT(now_);
  bool known = std::any_of(identity_.devices.begin(), identity_.devices.end(),
                           [&](const auto& d) { return d.deviceId == self.deviceId; });
  // The id test keeps repeated provisioning from listing the device twice.
  if (!known) identity_.devices.push_back(self);
  ++identity_.seqno;
}

void SimKbAccount::addBackupKey(const std::string& key) {
  VL_CHECK_MAIN_THREAD();
  // Only the newest key is accepted from here on, though the device entries of earlier keys stay
  // in the list.
  backupKey_ = key;
  VlBasicUserDeviceInfo device;
  // The id uses the number before it is raised below, so successive keys get different ids: at 7
  // the first is "backup-key-7" and the next "backup-key-8".
  device.deviceId = "backup-key-" + std::to_string(identity_.seqno);
  device.name = "Backup key";
  device.type = kVlDeviceTypeBackupKey;
  device.addedTime = Bsk::Time::FromTimeT(now_);
  identity_.devices.push_back(device);
  ++identity_.seqno;
}

}  // namespace kb_sim
