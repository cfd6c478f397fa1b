/*
 * Checks the classes that wrap the key service's plain records for the screens that show them.
 * identityDataBy and shareDataBy turn a record into shared objects once, and the list getters then
 * pick from those objects. A change made through one list is therefore visible through the others.
 * The tests compare lists by device id or account name, and by pointer where it matters that the
 * object is the same.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Wren/VLEncryptBackupKeyShareData.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptIdentityData.h"
#include "Wren/VLEncryptInfoGroupData.h"

namespace {

using namespace VlPTKbCryptoNS;

// The id doubles as the name, and a type of 5 marks the entries that the lists below treat as
// keys.
VlBasicUserDeviceInfo device(const char* id, bool active, bool reviewed, bool removed, std::int32_t type = 0) {
  VlBasicUserDeviceInfo d;
  d.deviceId = id;
  d.name = id;
  d.active = active;
  d.reviewed = reviewed;
  d.removed = removed;
  d.type = type;
  return d;
}

VlBasicAccountInfo account(const char* name, bool reviewed, bool past) {
  VlBasicAccountInfo a;
  a.name = name;
  a.reviewed = reviewed;
  a.past = past;
  return a;
}

// Works for a list of devices, of accounts or of a common base, because each element is tested for
// its real type. The history list needs this, as it holds both kinds.
template <class T>
std::vector<std::string> namesOf(const std::vector<std::shared_ptr<T>>& items) {
  std::vector<std::string> out;
  for (auto& i : items) {
    if (auto d = std::dynamic_pointer_cast<VLEncryptDevice>(i)) out.push_back(d->deviceId());
    if (auto a = std::dynamic_pointer_cast<VLEncryptIdentity>(i)) out.push_back(a->name());
  }
  return out;
}

TEST(EncryptDataClasses, EveryListIsAFilterOverTheRecordInItsOrder) {
  VlIdentityAndDevices record;
  record.seqno = 3;
  // The same device also opens the list below, and the two entries must end up as one object.
  record.thisDevice = device("this", true, true, false);
  // Each entry differs from an ordinary reviewed device in a few flags. For example, "asleep" is
  // neither active nor reviewed, so it belongs with the new inactive devices, while "gone" is
  // reviewed but removed, so it shows up only in the history.
  record.devices = {device("this", true, true, false),     device("new", true, false, false),
                    device("asleep", false, false, false), device("gone", false, true, true),
                    device("key", true, true, false, 5),   device("newkey", true, false, false, 5),
                    device("other", true, true, false)};
  record.accounts = {account("now@x", true, false), account("unreviewed@x", false, false), account("was@x", true, true),
                     account("unreviewedpast@x", false, true)};
  record.escrowAdmin.devices = {device("admin-dev", true, true, false)};
  auto data = VLEncryptIdentityData::identityDataBy(&record);

  struct Case {
    const char* list;
    std::function<std::vector<std::string>()> names;
    std::vector<std::string> expected;
  };
  // Keys stay out of the device lists even when active and reviewed. Accounts split on past first,
  // so "unreviewedpast@x" is not among the new accounts. The history puts past accounts before
  // removed devices.
  const std::vector<Case> cases = {
      {"active devices", [&] { return namesOf(data->getAllActiveDevices()); }, {"this", "new", "other"}},
      {"new pure devices", [&] { return namesOf(data->getUnReviewedPureDevices()); }, {"new"}},
      {"new inactive devices", [&] { return namesOf(data->getUnReviewedUnActiveDevices()); }, {"asleep"}},
      {"new devices", [&] { return namesOf(data->getUnReviewedDevices()); }, {"new", "asleep"}},
      {"reviewed devices", [&] { return namesOf(data->getReviewedDevices()); }, {"this", "other"}},
      {"keys", [&] { return namesOf(data->getProperKeyDevices()); }, {"key", "newkey"}},
      {"new keys", [&] { return namesOf(data->getUnReviewedKeys()); }, {"newkey"}},
      {"admin devices", [&] { return namesOf(data->getAdminDevices()); }, {"admin-dev"}},
      {"reviewed accounts", [&] { return namesOf(data->getReviewedAccounts()); }, {"now@x"}},
      {"new accounts", [&] { return namesOf(data->getUnReviewedAccounts()); }, {"unreviewed@x"}},
      {"new past accounts", [&] { return namesOf(data->getUnReviewedPastAccounts()); }, {"unreviewedpast@x"}},
      {"history", [&] { return namesOf(data->getPastAccountsAndDevices()); }, {"was@x", "unreviewedpast@x", "gone"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.names(), c.expected) << c.list;

  // The same objects everywhere, so a flag set through one list shows in another.
  EXPECT_EQ(data->getAllActiveDevices()[1], data->getUnReviewedPureDevices()[0]);
  EXPECT_EQ(data->thisDevice(), data->getAllActiveDevices()[0]);
  EXPECT_TRUE(data->thisDevice()->isThisDevice());
  // Clears the flag on "new" through one list and reads it back through another.
  data->getUnReviewedPureDevices()[0]->setChecked(false);
  EXPECT_FALSE(data->getAllActiveDevices()[1]->checked());

  // The given list takes the place of the filtered one: "newkey", a key that the active list left
  // out before, is now its only entry.
  data->setOtherDevices({data->getUnReviewedKeys()[0]});
  EXPECT_EQ(namesOf(data->getAllActiveDevices()), (std::vector<std::string>{"newkey"}));
}

TEST(EncryptDataClasses, FirstValuesCallersRelyOn) {
  // Both flags start out true, so a fresh device is ticked and a fresh group is open.
  EXPECT_TRUE(VLEncryptDevice().checked());
  EXPECT_TRUE(VLEncryptInfoGroupData().isExpanded());
  // Data made without a record answers with empty lists and null pointers, while a null record
  // gives no data object at all.
  auto empty = std::make_shared<VLEncryptIdentityData>();
  EXPECT_TRUE(empty->getAllActiveDevices().empty());
  EXPECT_EQ(empty->thisDevice(), nullptr);
  EXPECT_EQ(empty->adminFingerprint(), nullptr);
  EXPECT_EQ(VLEncryptIdentityData::identityDataBy(nullptr), nullptr);
}

TEST(EncryptDataClasses, SharedDevicesAreTheIdentitysOwn) {
  VlDevicesToReviewForBackupKey record;
  // Device b is in both lists, so the share must point to the identity's own object, at index 1
  // there. "unknown" has no counterpart and still gets an object instead of being dropped.
  record.identityAndDevices.devices = {device("a", true, true, false), device("b", true, true, false)};
  record.devices = {device("b", true, true, false), device("unknown", true, true, false)};
  auto share = VLEncryptBackupKeyShareData::shareDataBy(&record);
  ASSERT_EQ(share->devices().size(), 2u);
  EXPECT_EQ(share->devices()[0], share->identityData()->getAllActiveDevices()[1]);
  EXPECT_EQ(share->devices()[1]->deviceId(), "unknown");
}

}  // namespace
