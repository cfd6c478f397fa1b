/*
 * Sends the manager's requests to a controlled service that holds its answers, then compares the
 * returned id with the recorded call and with what the manager keeps. One id ties it together: it
 * is the return value, the call's id, the remembered request id and the key of the stored record.
 * The table tests run TearDown and SetUp again for each case, so a case starts with a fresh count
 * and an empty store.
 */
#include "Encrypt/VLEncryptStoreData.h"
#include "VlPTKbCryptoNS/VlKbRecords.h"
#include "Wren/VLEncryptIdentityData.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

// A manager whose service has started, with every answer held.
class EncryptRequestTest : public EncryptTest {
 protected:
  void SetUp() override {
    EncryptTest::SetUp();
    kb_controls::setServiceInitialized(true);
    kb_controls::setAnswers(kb_controls::Answers::Hold);
    mgr = VLEncryptIdentifyMgr::shared();
  }
  void TearDown() override {
    // Gives up the test's own reference first, so that it does not keep the manager alive through
    // the base clean-up.
    mgr.reset();
    EncryptTest::TearDown();
  }
  std::shared_ptr<VLEncryptIdentifyMgr> mgr;
};

// The refused calls between the two accepted ones return an empty string and take no number, so
// the next accepted request is 2.
TEST_F(EncryptRequestTest, IdsCountOnAcrossLogOutAndAFailedGuardUsesNone) {
  EXPECT_EQ(mgr->getIdentityAndDevices(), "VLEncryptRequestID_1");
  kb_controls::setServiceAvailable(false);
  EXPECT_EQ(mgr->getIdentityAndDevices(), "");
  EXPECT_EQ(mgr->reviewIdentityAndDevices(1, {"d"}, false, true), "");
  // A refused review must leave no record behind, since no answer would ever come to remove it.
  EXPECT_TRUE(mgr->reqDic().empty());
  EXPECT_EQ(mgr->revokeReqId(), "");
  kb_controls::setServiceAvailable(true);
  EXPECT_EQ(mgr->approveFromBackupKey("", 1, {}, false, false), "");  // empty key: nothing, even with a service
  EXPECT_EQ(mgr->getDevicesToReviewForBackupKey("", false), "");
  // Drops both the test's reference and the shared one, so shared() has to build a new manager.
  // The count still goes on from 1 to 2 and cannot start over with the instance.
  mgr.reset();
  VLEncryptIdentifyMgr::releaseInstance();
  mgr = VLEncryptIdentifyMgr::shared();
  EXPECT_EQ(mgr->ensureDeviceIsProvisioned(), "VLEncryptRequestID_2");
  EXPECT_EQ(kb_controls::heldCallIds(), (std::vector<std::string>{"VLEncryptRequestID_1", "VLEncryptRequestID_2"}));
}

TEST_F(EncryptRequestTest, EachRequestSendsItsCallAndKeepsWhatItsAnswerNeeds) {
  struct Case {
    const char* name;
    std::function<std::string(VLEncryptIdentifyMgr&)> send;
    std::string method;
    // Compared as a whole, so an extra argument fails too. The approval's "KEY", for instance,
    // must not appear among the recorded arguments.
    nlohmann::json args;
    // Reads the field that should hold the id; empty where the case checks no such field.
    std::function<const std::string&(VLEncryptIdentifyMgr&)> remembered;
    // The expected seqno, deviceIds and isInSetting of the record under the id; nullopt means that
    // no record may exist.
    std::optional<std::tuple<std::int64_t, std::vector<std::string>, bool>> stored;
  };
  auto none = std::function<const std::string&(VLEncryptIdentifyMgr&)>();
  const std::vector<Case> cases = {
      {"provisioning check", [](auto& m) { return m.ensureDeviceIsProvisioned(); }, "EnsureDeviceIsProvisioned",
       nlohmann::json::object(), none, std::nullopt},
      {"first device", [](auto& m) { return m.provisionFirstDevice(); }, "ProvisionFirstDevice",
       nlohmann::json::object(), none, std::nullopt},
      {"approve all",
       [](auto& m) { return m.reviewIdentityAndDevices(12, {}, false, true); },
       "ReviewIdentityAndDevices",
       {{"seqno", 12},
        {"deviceIds", nlohmann::json::array()},
        {"accessLossAck", false},
        {"hasEscrowAdmin", false},
        {"escrowAdmin", ""}},
       [](auto& m) -> const std::string& { return m.approveReqId(); },
       std::make_tuple(12, std::vector<std::string>{}, true)},
      {"remove while reviewing",
       [](auto& m) {
         // Uses the same service method as the approval above, but with devices to remove the id
         // goes to revokeReqId instead of approveReqId.
         return m.reviewIdentityAndDevices(12, {"a", "b"}, true, false);
       },
       "ReviewIdentityAndDevices",
       {{"seqno", 12},
        {"deviceIds", {"a", "b"}},
        {"accessLossAck", true},
        {"hasEscrowAdmin", false},
        {"escrowAdmin", ""}},
       [](auto& m) -> const std::string& { return m.revokeReqId(); },
       std::make_tuple(12, std::vector<std::string>{"a", "b"}, false)},
      {"generate key", [](auto& m) { return m.generateBackupKey(true); }, "GenerateBackupKeyEx",
       nlohmann::json::object(), none, std::make_tuple(0, std::vector<std::string>{}, true)},
      {"approve from key",
       [](auto& m) { return m.approveFromBackupKey("KEY", 13, {"x"}, true, true); },
       "ApproveFromBackupKey",
       {{"seqno", 13}, {"deviceIds", {"x"}}, {"accessLossAck", true}},
       none,
       std::make_tuple(13, std::vector<std::string>{"x"}, true)},
      {"devices for key", [](auto& m) { return m.getDevicesToReviewForBackupKey("KEY", false); },
       "GetDevicesToReviewForBackupKey", nlohmann::json::object(), none,
       std::make_tuple(0, std::vector<std::string>{}, false)},
      {"revoke from activity",
       [](auto& m) { return m.revokeDevices(14, {"y"}, false, true); },
       "RevokeDevice",
       {{"seqno", 14}, {"deviceIds", {"y"}}, {"accessLossAck", false}},
       [](auto& m) -> const std::string& { return m.activityRevokeReqId(); },
       std::make_tuple(14, std::vector<std::string>{"y"}, true)},
      {"activity",
       [](auto& m) {
         // The id is read back from the manager, so the later comparison with the remembered id
         // proves little here; the check for VLEncryptRequestID_1 is what counts.
         m.requestActivityData();
         return m.activityReqId();
       },
       "GetIdentityAndDevices", nlohmann::json::object(),
       [](auto& m) -> const std::string& { return m.activityReqId(); }, std::nullopt},
      {"all devices",
       [](auto& m) {
         // Sends the same service method as the activity request, so the field that holds the id
         // is what tells the two answers apart.
         m.requestViewDevicesData();
         return m.viewDevicesReqId();
       },
       "GetIdentityAndDevices", nlohmann::json::object(),
       [](auto& m) -> const std::string& { return m.viewDevicesReqId(); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once, so the pair starts with TearDown; the last SetUp
    // is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    auto id = c.send(*mgr);
    EXPECT_EQ(id, "VLEncryptRequestID_1");
    auto calls = kb_controls::callsOf(c.method);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].callId, id);
    EXPECT_EQ(calls[0].args, c.args);
    if (c.remembered) {
      EXPECT_EQ(c.remembered(*mgr), id);
    }
    auto data = mgr->dataForKey(id);
    // Checks both directions: a missing record fails, and so does a record that was not expected.
    ASSERT_EQ(data != nullptr, c.stored.has_value());
    if (data) {
      EXPECT_EQ(data->seqno(), std::get<0>(*c.stored));
      EXPECT_EQ(data->deviceIds(), std::get<1>(*c.stored));
      EXPECT_EQ(data->isInSetting(), std::get<2>(*c.stored));
    }
  }
}

// The escrow fields are not parameters of the review; they come from the identity the manager
// holds when it sends.
TEST_F(EncryptRequestTest, TheReviewCarriesTheEscrowAdministratorOfTheLastIdentity) {
  VlPTKbCryptoNS::VlIdentityAndDevices record;
  record.seqno = 4;
  record.hasEscrowAdmin = true;
  record.escrowAdmin.email = "admin@example.com";
  mgr->setIdentityData(VLEncryptIdentityData::identityDataBy(&record));
  mgr->reviewIdentityAndDevices(4, {}, false, false);
  auto call = kb_controls::callsOf("ReviewIdentityAndDevices").at(0);
  EXPECT_EQ(call.args["hasEscrowAdmin"], true);
  EXPECT_EQ(call.args["escrowAdmin"], "admin@example.com");
}

TEST_F(EncryptRequestTest, TheStoreReplacesAndIgnoresEmptyKeys) {
  struct Case {
    const char* name;
    std::function<void(VLEncryptIdentifyMgr&)> act;
    std::map<std::string, std::int64_t> seqnos;  // what the store holds, by key
  };
  const std::vector<Case> cases = {
      {"empty key stores nothing", [](auto& m) { m.storeSeqno(1, {"a"}, true, ""); }, {}},
      {"a second store replaces the first",
       [](auto& m) {
         m.storeSeqno(1, {"a"}, true, "k");
         m.storeSeqno(2, {}, false, "k");
       },
       {{"k", 2}}},
      {"only isInSetting",
       [](auto& m) {
         m.storeSeqno(5, {"a"}, false, "k");
         // Replaces the whole record instead of changing one field, so the seqno 5 stored just
         // before becomes 0.
         m.storeIsInSetting(true, "k");
       },
       {{"k", 0}}},
      {"remove, and an empty key removes nothing",
       [](auto& m) {
         m.storeSeqno(1, {}, false, "k");
         m.storeSeqno(1, {}, false, "j");
         m.removeStoreDataForKey("k");
         m.removeStoreDataForKey("");
       },
       {{"j", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.act(*mgr);
    std::map<std::string, std::int64_t> seqnos;
    for (auto& [key, data] : mgr->reqDic()) seqnos[key] = data->seqno();
    EXPECT_EQ(seqnos, c.seqnos);
  }
  // Works on the manager left by the last case, where "k" was removed, so this call creates the
  // record from nothing.
  mgr->storeIsInSetting(true, "k");
  EXPECT_TRUE(mgr->dataForKey("k")->isInSetting());
  EXPECT_TRUE(mgr->dataForKey("k")->deviceIds().empty());
  // An unknown key gives null, not an empty record, so callers have to check.
  EXPECT_EQ(mgr->dataForKey("missing"), nullptr);
}

// The second request overwrites the remembered id, so an answer to the first no longer matches it.
TEST_F(EncryptRequestTest, OnlyTheLatestActivityRequestIsRemembered) {
  mgr->requestActivityData();
  auto first = mgr->activityReqId();
  mgr->requestActivityData();
  EXPECT_NE(mgr->activityReqId(), first);
  EXPECT_EQ(mgr->activityReqId(), "VLEncryptRequestID_2");
}

}  // namespace
