#include "AppKit/NSTreeNode.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Starling/Controls.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptIdentity.h"
#include "Wren/VLEncryptIdentityData.h"
#include "Wren/VLEncryptInfoGroupData.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

std::string nameOf(const std::shared_ptr<NSTreeNode>& node) {
  if (auto d = node->representedObjectAs<VLEncryptDevice>()) {
    std::string flags;
    if (d->showCheckBox()) flags += d->disableCheckBox() ? " [x-]" : " [x]";
    return d->deviceId() + flags;
  }
  if (auto f = node->representedObjectAs<VLEncryptFingerprint>()) return "fingerprint " + f->name();
  if (auto a = node->representedObjectAs<VLEncryptIdentity>()) return "'" + a->name() + "'";
  return "?";
}

// One line per group: its type, then its rows.
std::vector<std::string> lines(const std::shared_ptr<NSTreeNode>& root) {
  std::vector<std::string> out;
  if (!root) return {"nil"};
  EXPECT_EQ(root->representedString(), "root");
  for (const auto& group : root->childNodes()) {
    auto data = group->representedObjectAs<VLEncryptInfoGroupData>();
    std::string line = std::to_string(data ? data->groupType() : -1) + ":";
    for (const auto& item : group->childNodes()) line += " " + nameOf(item);
    out.push_back(line);
  }
  return out;
}

class EncryptDataFactoryTest : public EncryptTest {
 public:
  std::shared_ptr<VLEncryptIdentityData> fixture(const std::string& name) {
    std::string error;
    EXPECT_TRUE(kb_controls::loadAccountFromFile(kb_controls::accountFixture(name), &error)) << error;
    auto record = kb_controls::accountIdentity();
    return VLEncryptIdentityData::identityDataBy(&record);
  }
  VLEncryptDataFactory factory;
};

TEST_F(EncryptDataFactoryTest, TreesForEachWindow) {
  app_controls::ptAppFacts().email = "ada@example.com";
  struct Case {
    const char* name;
    const char* fixture;
    std::function<std::shared_ptr<NSTreeNode>(EncryptDataFactoryTest&, const std::shared_ptr<VLEncryptIdentityData>&)>
        tree;
    std::vector<std::string> groups;
  };
  const std::vector<Case> cases = {
      {"activity: nameless current and new accounts left out, a nameless new past account kept",
       "reviews.json",
       [](auto& t, auto& r) { return t.factory.getUserActivityNodes(r); },
       {"9: dev-new [x] key-new [x] 'ada@new.example.com' 'account-id-1' '' dev-asleep",
        "1: dev-this [x] dev-phone [x]", "4: 'ada@example.com'", "5: '' dev-gone"}},
      {"pending approval: the boxes disabled",
       "reviews.json",
       [](auto& t, auto& r) { return t.factory.getEscrowUnAuthActivityNodes(r); },
       {"9: dev-new [x-] key-new [x-] 'ada@new.example.com' 'account-id-1' '' dev-asleep",
        "1: dev-this [x-] dev-phone [x-]", "4: 'ada@example.com'", "5: '' dev-gone"}},
      {"nothing to review",
       "escrow-admin.json",
       [](auto& t, auto& r) { return t.factory.getEscrowActivityNodes(r); },
       {"1: dev-this [x]", "4: 'ada@example.com'"}},
      {"first device with the administrator",
       "escrow-admin.json",
       [](auto& t, auto& r) { return t.factory.getFirstDevicePromptNodes(r); },
       {"9: dev-this admin-1 [x-] admin-2 [x-] fingerprint AB:CD:EF", "4: 'ada@example.com'"}},
      {"first device alone",
       "account.json",
       [](auto& t, auto& r) { return t.factory.getFirstDevicePromptNodes(r); },
       {"9: dev-this", "4: 'ada@example.com'"}},
      {"escrow provisioning: no Account group",
       "escrow-admin.json",
       [](auto& t, auto& r) { return t.factory.getEscrowProvisionNodes(r); },
       {"9: dev-this"}},
      {"can decrypt: several",
       "account.json",
       [](auto& t, auto& r) { return t.factory.getCanDecryptDevicesPromptNodes(r); },
       {"1: dev-this [x-] dev-phone [x-] dev-tablet [x-]"}},
      {"nil record", "account.json", [](auto& t, auto&) { return t.factory.getUserActivityNodes(nullptr); }, {"nil"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = fixture(c.fixture);
    EXPECT_EQ(lines(c.tree(*this, record)), c.groups);
  }
  EXPECT_TRUE(env.logContains("-[VLEncryptDataFactory getUserActivityNodes:] data is nil"));
  EXPECT_EQ(factory.getFirstDevicePromptNodes(nullptr), nullptr);
  EXPECT_TRUE(env.logContains("-[VLEncryptDataFactory getFirstDevicePromptNodes:] First Device is nil"));
}

TEST_F(EncryptDataFactoryTest, DevicesThatCanDecryptByCount) {
  struct Case {
    std::size_t count;
    std::vector<std::string> groups;
  };
  for (const auto& c : std::vector<Case>{{0, {}}, {1, {"0: a [x-]"}}, {2, {"1: a [x-] b [x-]"}}}) {
    std::vector<std::shared_ptr<VLEncryptDevice>> devices;
    for (std::size_t i = 0; i < c.count; ++i) {
      devices.push_back(std::make_shared<VLEncryptDevice>());
      devices.back()->setDeviceId(std::string(1, static_cast<char>('a' + i)));
      devices.back()->setChecked(false);
    }
    auto data = std::make_shared<VLEncryptIdentityData>();
    data->setOtherDevices(devices);
    auto root = factory.getCanDecryptDevicesPromptNodes(data);
    EXPECT_EQ(lines(root), c.groups) << c.count;
    for (auto& d : devices) EXPECT_TRUE(d->checked() && d->showAccessDate());
  }
}

TEST_F(EncryptDataFactoryTest, NamesOfThisComputerWhileProvisioning) {
  struct Case {
    const char* name;
    std::function<void()> given;
    std::string first, escrow;
  };
  const std::vector<Case> cases = {
      {"signed in", [] { app_controls::ptAppFacts().email = "ada@example.com"; }, "Simulated computer",
       "Simulated computer - ada@example.com"},
      {"no user profile: no address",
       [] { app_controls::setPTAppSourcePresent(app_controls::PTAppSource::UserProfile, false); }, "Simulated computer",
       "Simulated computer - "},
      {"no application interface: no name and no address",
       [] {
         app_controls::ptAppFacts().email = "ada@example.com";
         app_controls::setPTAppSourcePresent(app_controls::PTAppSource::AppApi, false);
       },
       "", " - "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.given();
    auto record = fixture("escrow-admin.json");
    factory.getFirstDevicePromptNodes(record);
    EXPECT_EQ(record->thisDevice()->getDeviceName(), c.first);
    factory.getEscrowProvisionNodes(record);
    EXPECT_EQ(record->thisDevice()->getDeviceName(), c.escrow);
  }
}

TEST_F(EncryptDataFactoryTest, CountsSetTheSameFlagsAsTheListsTheyCount) {
  auto record = fixture("reviews.json");
  auto fresh = record->getUnReviewedPureDevices().at(0);
  EXPECT_EQ(factory.getEscrowReviewActivitysCount(record), 6);
  EXPECT_TRUE(fresh->disableCheckBox());
  EXPECT_EQ(factory.getReviewActivitysCount(record), 6);
  EXPECT_FALSE(fresh->disableCheckBox());
  EXPECT_EQ(factory.getReviewActivitysCount(nullptr), 0);
}

TEST_F(EncryptDataFactoryTest, TitlesAndTheReviewText) {
  EXPECT_EQ(factory.titleByType(9), "LN_Review_Activity_506188");
  EXPECT_EQ(factory.titleByType(0), "LN_Device_386882");
  EXPECT_EQ(factory.titleByType(10), "");
  EXPECT_EQ(factory.getGroupNodeData(10)->representedObjectAs<VLEncryptInfoGroupData>()->title(), "");

  starling_controls::loadStringTable({{"LN_New_Activity_Review_506188", "%ld to review"}});
  auto text = factory.getReviewContent(fixture("reviews.json"));
  ASSERT_EQ(text.runs().size(), 2u);
  EXPECT_EQ(text.runs()[0].text, "6 to review");
  EXPECT_TRUE(text.runs()[0].attributes.font.bold);
  EXPECT_EQ(text.runs()[1].text, "\nLN_Devices_Activity_Detail_577194");
  EXPECT_FALSE(text.runs()[1].attributes.font.bold);
  EXPECT_EQ(text.runs()[1].attributes.font.pointSize, 13.0);

  auto none = factory.getReviewContent(fixture("escrow-admin.json"));
  EXPECT_EQ(none.string(), "LN_Devices_Activity_Detail_577194");
  starling_controls::loadStringTable({});
}

}  // namespace

namespace {

TEST_F(EncryptDataFactoryTest, AnAdministratorWithoutAFingerprintEndsWithItsLastDevice) {
  nlohmann::json account = {{"thisDevice", {{"id", "self"}}},
                            {"escrowAdmin", {{"devices", {{{"id", "admin-1"}}, {{"id", "admin-2"}}}}}},
                            {"accounts", {{{"name", ""}}}}};
  ASSERT_TRUE(kb_controls::loadAccount(account));
  auto record = kb_controls::accountIdentity();
  auto data = VLEncryptIdentityData::identityDataBy(&record);
  // No reviewed account has a name: no Account group.
  EXPECT_EQ(lines(factory.getFirstDevicePromptNodes(data)),
            (std::vector<std::string>{"9: self admin-1 [x-] admin-2 [x-]"}));
}

}  // namespace
