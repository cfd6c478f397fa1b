/*
 * Turns a device or an identity into the ordered rows of the more-info panel. Each list starts
 * with the title row, followed by the tail row that names the item, and then the dated detail
 * rows. A null or unsupported object gives nullopt and not an empty list, so callers can tell the
 * two apart.
 */
#include "Encrypt/MoreInfo/VLEncryptMoreInfoDataFactory.h"

#include "Encrypt/MoreInfo/VLEncryptMoreInfoData.h"
#include "Starling/VLUtil.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"

namespace {

constexpr std::int64_t kTypeBackupKey = 5;

void addDetail(VLEncryptMoreInfoDataFactory::Rows& rows, const char* titleKey, std::string value) {
  auto row = std::make_shared<VLEncryptMoreInfoData>();
  row->setTitle(localizedString(titleKey));
  row->setDesc(std::move(value));
  rows.push_back(row);
}

void addTail(VLEncryptMoreInfoDataFactory::Rows& rows, std::string title, std::string value) {
  auto row = VLEncryptMoreInfoData::createTailInfoData();
  row->setTitle(std::move(title));
  row->setDesc(std::move(value));
  rows.push_back(row);
}

}  // namespace

std::optional<VLEncryptMoreInfoDataFactory::Rows> VLEncryptMoreInfoDataFactory::dataListWithInfo(
    const std::shared_ptr<NSObject>& info) const {
  // A failed cast gives null and falls through to the next test, so a null info passes both and
  // ends at nullopt.
  if (auto device = std::dynamic_pointer_cast<VLEncryptDevice>(info)) return getDeviceMoreInfoArray(device);
  if (auto identity = std::dynamic_pointer_cast<VLEncryptIdentity>(info)) return getIdentityMoreInfoArray(identity);
  return std::nullopt;
}

std::optional<VLEncryptMoreInfoDataFactory::Rows> VLEncryptMoreInfoDataFactory::getDeviceMoreInfoArray(
    const std::shared_ptr<VLEncryptDevice>& device) const {
  if (!device) return std::nullopt;
  Rows rows;
  auto title = VLEncryptMoreInfoData::createTitleInfoData();
  // Without contact text the title row keeps an empty description and takes its base height; with
  // it, the flag makes the height calculation drop the body offset.
  if (!adminContactInfo_.empty()) {
    title->setDesc(adminContactInfo_);
    title->setShowAdditionDesc(true);
  }
  rows.push_back(title);
  addTail(rows, localizedString(device->type() == kTypeBackupKey ? "LN_Backup_Key_506188" : "LN_DevicesName_78082"),
          device->getMoreInfoDeviceName());
  // The removed row depends on the flag alone, so it appears even if its date text is empty; the
  // added and data access rows are left out when theirs is.
  if (device->isRemoved()) addDetail(rows, "LN_Removed_506188", VLEncryptDateString(device->removedTime()));
  if (auto added = VLEncryptDateString(device->addedTime()); !added.empty()) addDetail(rows, "LN_Added_506188", added);
  if (auto access = VLEncryptDateString(device->dataAccessTime()); !access.empty())
    addDetail(rows, "LN_Data_Access_506188", access);
  return rows;
}

std::optional<VLEncryptMoreInfoDataFactory::Rows> VLEncryptMoreInfoDataFactory::getIdentityMoreInfoArray(
    const std::shared_ptr<VLEncryptIdentity>& identity) const {
  if (!identity) return std::nullopt;
  Rows rows;
  auto title = VLEncryptMoreInfoData::createTitleInfoData();
  // Only fingerprints get a description here. The additional-line flag stays off, so the text is
  // measured as body text, 16 lower than a device's contact line.
  if (auto fingerprint = std::dynamic_pointer_cast<VLEncryptFingerprint>(identity))
    title->setDesc(
        localizedString(fingerprint->isAdmin() ? "LN_Fingerprint_Admin_Desc_577194" : "LN_Fingerprint_Desc_506188"));
  rows.push_back(title);
  addTail(rows, identity->capitalDesc(), identity->name());
  // A backup key identity stops at three rows: title, tail and last updated. Its removed and added
  // dates are not shown, whatever they hold.
  if (identity->type() == kTypeBackupKey) {
    addDetail(rows, "LN_Last_Updated_506188", VLEncryptDateString(identity->updatedTime()));
    return rows;
  }
  if (identity->isRemoved()) addDetail(rows, "LN_Removed_506188", VLEncryptDateString(identity->removedTime()));
  if (auto added = VLEncryptDateString(identity->addedTime()); !added.empty())
    addDetail(rows, "LN_Added_506188", added);
  return rows;
}
