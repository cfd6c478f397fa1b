#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Bittern/BskTime.h"
#include "Plover/CStringT.h"

// Records of the key-backup service. They carry values only; none has a text
// form, so no secret can be printed by accident.
namespace VlPTKbCryptoNS {

using VlKbString = Bsk::CStringT<char>;

inline constexpr std::int32_t kVlDeviceTypeBackupKey = 5;

// One device of the account, or a backup key (type 5).
struct VlBasicUserDeviceInfo {
  VlKbString deviceId;
  VlKbString name;
  std::int32_t type = 0;
  std::int32_t platform = 0;  // 0 computer, 1 phone, 2 tablet, 3 web
  bool active = true;
  bool reviewed = true;
  bool removed = false;
  bool isEscrowDevice = false;
  std::int32_t warningType = 0;  // 0 none; what the device lacks otherwise
  Bsk::Time addedTime, removedTime, dataAccessTime;
};

// One account (address) of the identity.
struct VlBasicAccountInfo {
  VlKbString name;
  std::int64_t type = 0;
  bool reviewed = true;
  bool past = false;
  bool removed = false;
  Bsk::Time addedTime, removedTime, updatedTime;
};

struct VlFingerprintAndCtime {
  VlKbString fingerprint;
  Bsk::Time ctime;
};

// The organisation's escrow administrator.
struct VlBasicEscrowAdminInfo {
  VlKbString name;
  VlKbString email;
  std::vector<VlBasicUserDeviceInfo> devices;
  std::optional<VlFingerprintAndCtime> fingerprint;
};

// The identity with its sequence number, devices and accounts.
struct VlIdentityAndDevices {
  std::uint64_t seqno = 0;
  std::optional<VlBasicUserDeviceInfo> thisDevice;
  std::vector<VlBasicUserDeviceInfo> devices;  // every device and backup key, this one included once provisioned
  std::vector<VlBasicAccountInfo> accounts;
  std::optional<VlBasicAccountInfo> accountId;
  bool hasEscrowAdmin = false;
  VlBasicEscrowAdminInfo escrowAdmin;
};

struct VlKbErrorDesc {
  std::int32_t errorCode = 0;
  std::int32_t detailCode = 0;
  VlKbString info;
  std::vector<VlBasicUserDeviceInfo> devices;
};

template <class T>
struct VlKbErrorOrResult {
  T result{};
  VlKbErrorDesc error;
  std::int32_t isResult = 0;
};

struct VlKbEmptyResult {};

struct VlEnsureDeviceIsProvisionedResult {
  std::int32_t state = 0;  // 2: this device is to be provisioned as the account's first
  std::optional<VlIdentityAndDevices> identityAndDevices;
};

struct VlProvisionFirstDeviceResult {
  std::uint64_t seqno = 0;
};

struct VlReviewIdentityAndDevicesResult {
  std::uint64_t seqno = 0;
};

struct VlIdentityOrDeviceChangedData {
  std::uint64_t seqno = 0;
};

struct VlDevicesToReviewForBackupKey {
  VlIdentityAndDevices identityAndDevices;
  std::vector<VlBasicUserDeviceInfo> devices;
};

struct VlGenerateBackupKeyResult {
  VlKbString backupKey;
};

struct VlKbDeviceApprovedInfo {
  bool isFromKey = false;
  VlKbString deviceId;
};

struct VlReviewIdentityAndDevicesParam {
  std::uint64_t seqno = 0;
  std::vector<VlKbString> deviceIds;
  bool accessLossAck = false;
  bool hasEscrowAdmin = false;
  VlBasicEscrowAdminInfo escrowAdminDetail;
};

// The service's start record; the main application fills the strings, which
// may hold credentials.
struct VlKbInitParam {
  VlKbString text1, text2, text3, text4, text5;
  std::int32_t value1 = 0;
  std::int32_t reason = 0;
  std::int32_t value2 = 0;
  VlKbString text6;
};

}  // namespace VlPTKbCryptoNS
