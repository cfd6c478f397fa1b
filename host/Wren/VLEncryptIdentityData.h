#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/NSObject.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"

class VLEncryptDevice;
class VLEncryptIdentity;
class VLEncryptAccountId;
class VLEncryptFingerprint;

// The identity and devices of the account, built once from the service's
// record. Every array is a filter over the record's lists in record order
// (docs/subsystems/encryption.md has the table) and hands out the same objects.
class VLEncryptIdentityData : public NSObject {
 public:
  using Devices = std::vector<std::shared_ptr<VLEncryptDevice>>;
  using Identities = std::vector<std::shared_ptr<VLEncryptIdentity>>;

  static std::shared_ptr<VLEncryptIdentityData> identityDataBy(const VlPTKbCryptoNS::VlIdentityAndDevices* record);

  std::uint64_t seqno() const { return seqno_; }
  bool hasEscrowAdmin() const { return hasEscrowAdmin_; }
  const VlPTKbCryptoNS::VlBasicEscrowAdminInfo& escrow_admin_detail_() const { return escrowAdmin_; }
  std::shared_ptr<VLEncryptDevice> thisDevice() const { return thisDevice_; }
  std::shared_ptr<VLEncryptFingerprint> adminFingerprint() const { return adminFingerprint_; }
  std::shared_ptr<VLEncryptAccountId> getUnReviewedAccountIdItem() const;
  // Replaces the devices; getAllActiveDevices then answers them as given.
  void setOtherDevices(Devices devices);

  Identities getReviewedAccounts() const;
  Identities getUnReviewedAccounts() const;
  Identities getUnReviewedPastAccounts() const;
  // Past accounts, then removed devices.
  std::vector<std::shared_ptr<NSObject>> getPastAccountsAndDevices() const;
  Devices getAllActiveDevices() const;
  Devices getUnReviewedPureDevices() const;
  Devices getUnReviewedUnActiveDevices() const;
  Devices getUnReviewedDevices() const;
  Devices getReviewedDevices() const;
  Devices getProperKeyDevices() const;
  Devices getAdminDevices() const { return adminDevices_; }
  Devices getUnReviewedKeys() const;

  // The sequence number and the counts only; never names, ids or keys.
  std::string description() const;

 private:
  template <class P>
  Devices devicesWhere(P&& keep) const;

  std::uint64_t seqno_ = 0;
  bool hasEscrowAdmin_ = false;
  VlPTKbCryptoNS::VlBasicEscrowAdminInfo escrowAdmin_;
  std::shared_ptr<VLEncryptDevice> thisDevice_;
  std::shared_ptr<VLEncryptFingerprint> adminFingerprint_;
  std::shared_ptr<VLEncryptAccountId> accountId_;
  Devices devices_, adminDevices_;
  std::vector<std::shared_ptr<VLEncryptIdentity>> accounts_;
  std::optional<Devices> otherDevices_;
};
