/*
 * Turns the service's identity record into shared display objects and answers list queries over
 * them, and does the same for the two backup key results. The factories answer null for a null
 * record and otherwise fill the object once. Queries walk the stored lists anew on each call and
 * copy shared pointers, so a change to a device or account shows in every list that holds it.
 */
#include "Wren/VLEncryptIdentityData.h"

#include <string.h>

#include "Foundation/NSString.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"
#include "Wren/VLEncryptBackupKeyShareData.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"

using VlPTKbCryptoNS::VlBasicUserDeviceInfo;

std::shared_ptr<VLEncryptIdentityData> VLEncryptIdentityData::identityDataBy(
    const VlPTKbCryptoNS::VlIdentityAndDevices* record) {
  if (!record) return nullptr;
  auto data = std::make_shared<VLEncryptIdentityData>();
  data->seqno_ = record->seqno;
  data->hasEscrowAdmin_ = record->hasEscrowAdmin;
  data->escrowAdmin_ = record->escrowAdmin;
  std::string thisId = record->thisDevice ? record->thisDevice->deviceId.str() : std::string();
  for (const auto& d : record->devices) {
    auto device = std::make_shared<VLEncryptDevice>(d);
    // Without the empty check, a device with an empty id would be taken for this device when the
    // record names none.
    if (!thisId.empty() && device->deviceId() == thisId) {
      device->setIsThisDevice(true);
      // Shares the object with devices_ rather than copying it. If two entries carry the same id,
      // both are marked and the last one is kept here.
      data->thisDevice_ = device;
    }
    data->devices_.push_back(std::move(device));
  }
  // This device is missing from the record's list, so it gets an object of its own. It is not
  // added to devices_, and the filters therefore do not answer it.
  if (record->thisDevice && !data->thisDevice_) {
    data->thisDevice_ = std::make_shared<VLEncryptDevice>(*record->thisDevice);
    data->thisDevice_->setIsThisDevice(true);
  }
  // Admin devices stay in their own list, which the device filters do not look at.
  for (const auto& d : record->escrowAdmin.devices) data->adminDevices_.push_back(std::make_shared<VLEncryptDevice>(d));
  for (const auto& a : record->accounts) data->accounts_.push_back(std::make_shared<VLEncryptIdentity>(a));
  if (record->accountId) data->accountId_ = std::make_shared<VLEncryptAccountId>(*record->accountId);
  if (record->hasEscrowAdmin && record->escrowAdmin.fingerprint)
    data->adminFingerprint_ = std::make_shared<VLEncryptFingerprint>(*record->escrowAdmin.fingerprint, true);
  return data;
}

std::shared_ptr<VLEncryptAccountId> VLEncryptIdentityData::getUnReviewedAccountIdItem() const {
  // Null means either that there is no account id or that it has been reviewed already.
  return accountId_ && accountId_->unreviewed() ? accountId_ : nullptr;
}

void VLEncryptIdentityData::setOtherDevices(Devices devices) { otherDevices_ = std::move(devices); }

template <class P>
VLEncryptIdentityData::Devices VLEncryptIdentityData::devicesWhere(P&& keep) const {
  // Copies the pointers whose device passes the test, in the order of devices_. The test gets a
  // reference, so it need not handle null.
  Devices out;
  for (const auto& d : devices_)
    if (keep(*d)) out.push_back(d);
  return out;
}

namespace {
bool isKey(const VLEncryptDevice& d) { return d.isBackupKey(); }
// Both conditions count: a device that is inactive but not removed is not live, nor is a removed
// one still flagged active.
bool isLive(const VLEncryptDevice& d) { return d.active() && !d.isRemoved(); }
}  // namespace

VLEncryptIdentityData::Identities VLEncryptIdentityData::getReviewedAccounts() const {
  Identities out;
  for (const auto& a : accounts_)
    if (!a->unreviewed() && !a->isPast() && !a->isRemoved()) out.push_back(a);
  return out;
}

VLEncryptIdentityData::Identities VLEncryptIdentityData::getUnReviewedAccounts() const {
  Identities out;
  for (const auto& a : accounts_)
    if (a->unreviewed() && !a->isPast() && !a->isRemoved()) out.push_back(a);
  return out;
}

VLEncryptIdentityData::Identities VLEncryptIdentityData::getUnReviewedPastAccounts() const {
  Identities out;
  for (const auto& a : accounts_)
    if (a->unreviewed() && (a->isPast() || a->isRemoved())) out.push_back(a);
  return out;
}

std::vector<std::shared_ptr<NSObject>> VLEncryptIdentityData::getPastAccountsAndDevices() const {
  std::vector<std::shared_ptr<NSObject>> out;
  for (const auto& a : accounts_)
    if (a->isPast() || a->isRemoved()) out.push_back(a);
  // Only the removed flag is tested, so removed backup keys are included and devices that are
  // merely inactive are not.
  for (const auto& d : devices_)
    if (d->isRemoved()) out.push_back(d);
  return out;
}

VLEncryptIdentityData::Devices VLEncryptIdentityData::getAllActiveDevices() const {
  // An empty list that was set is still answered as given, because the optional tells it apart
  // from never set. The other device queries go on filtering devices_.
  if (otherDevices_) return *otherDevices_;
  return devicesWhere([](const VLEncryptDevice& d) { return isLive(d) && !isKey(d); });
}

VLEncryptIdentityData::Devices VLEncryptIdentityData::getUnReviewedPureDevices() const {
  return devicesWhere([](const VLEncryptDevice& d) { return d.unreviewed() && isLive(d) && !isKey(d); });
}

VLEncryptIdentityData::Devices VLEncryptIdentityData::getUnReviewedUnActiveDevices() const {
  // The removed flag is not looked at. An unreviewed device that is removed but still active is in
  // neither this list nor the pure one, yet getUnReviewedDevices has it.
  return devicesWhere([](const VLEncryptDevice& d) { return d.unreviewed() && !d.active() && !isKey(d); });
}

VLEncryptIdentityData::Devices VLEncryptIdentityData::getUnReviewedDevices() const {
  return devicesWhere([](const VLEncryptDevice& d) { return d.unreviewed() && !isKey(d); });
}

VLEncryptIdentityData::Devices VLEncryptIdentityData::getReviewedDevices() const {
  return devicesWhere([](const VLEncryptDevice& d) { return !d.unreviewed() && isLive(d) && !isKey(d); });
}

VLEncryptIdentityData::Devices VLEncryptIdentityData::getProperKeyDevices() const {
  return devicesWhere([](const VLEncryptDevice& d) { return isKey(d) && isLive(d); });
}

VLEncryptIdentityData::Devices VLEncryptIdentityData::getUnReviewedKeys() const {
  // Unlike getProperKeyDevices, this keeps keys that are inactive or removed, as long as they are
  // unreviewed.
  return devicesWhere([](const VLEncryptDevice& d) { return isKey(d) && d.unreviewed(); });
}

std::string VLEncryptIdentityData::description() const {
  return NSStringWithFormat("<VLEncryptIdentityData seqno:%llu devices:%zu accounts:%zu admin:%d>",
                            static_cast<unsigned long long>(seqno_), devices_.size(), accounts_.size(),
                            hasEscrowAdmin_ ? 1 : 0);
}

VLEncryptBackupKeyGenerateData::~VLEncryptBackupKeyGenerateData() {
  // Overwrites the key text before the string releases its memory. A plain memset here could be
  // dropped by the compiler as a dead store; explicit_bzero is not.
  explicit_bzero(backupKey_.data(), backupKey_.size());
}

std::shared_ptr<VLEncryptBackupKeyGenerateData> VLEncryptBackupKeyGenerateData::generateDataBy(
    const VlPTKbCryptoNS::VlGenerateBackupKeyResult* result) {
  if (!result) return nullptr;
  auto data = std::make_shared<VLEncryptBackupKeyGenerateData>();
  data->backupKey_ = result->backupKey.str();
  return data;
}

std::shared_ptr<VLEncryptBackupKeyShareData> VLEncryptBackupKeyShareData::shareDataBy(
    const VlPTKbCryptoNS::VlDevicesToReviewForBackupKey* record) {
  if (!record) return nullptr;
  auto data = std::make_shared<VLEncryptBackupKeyShareData>();
  // The address of a member is never null, so identityDataBy gives an object here and the next
  // call can use it directly.
  data->identityData_ = VLEncryptIdentityData::identityDataBy(&record->identityAndDevices);
  // The listed devices are the identity's own objects where they match.
  auto all = data->identityData_->getAllActiveDevices();
  for (const auto& d : record->devices) {
    std::shared_ptr<VLEncryptDevice> device;
    for (const auto& known : all)
      if (known->deviceId() == d.deviceId.str()) device = known;
    // Backup keys and devices that are not live are absent from the active list, so they get a
    // fresh object here. The result keeps the length and order of the record's list.
    data->devices_.push_back(device ? device : std::make_shared<VLEncryptDevice>(d));
  }
  return data;
}
