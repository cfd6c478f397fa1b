/*
 * Tests a simulated key service through the same interface and sink the application uses. A
 * request made on the service is answered later: the answer waits on the main queue until
 * env.runUntilIdle() delivers it to the registered sinks, where RecordingSink files it under its
 * call id. The kb_controls functions set the account, the keys and the failures that decide the
 * answer. That state is global, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VlPTKbCryptoNS/Controls.h"
#include "VlPTKbCryptoNS/IVlKbService.h"
#include "VlPTKbCryptoNS/IVlKbServiceSink.h"
#include "VlPTKbCryptoNS/SimulatedKbHost.h"
#include "support/TaskEnvironment.h"

namespace {

using namespace VlPTKbCryptoNS;

// Notes each answer's call id, success and error code.
class RecordingSink : public IVlKbServiceSink {
 public:
  // What one answer said. A later answer with the same call id overwrites the entry.
  struct Heard {
    std::string method;
    std::int32_t isResult;
    std::int32_t errorCode;
  };
  template <class T>
  void note(const char* method, const VlKbString& id, const VlKbErrorOrResult<T>& r) {
    // The error code is copied on success too, where the tests expect it to be 0.
    heard[id.str()] = {method, r.isResult, r.error.errorCode};
  }
  void OnInitUserPersistentAuthEx(const VlKbString&, const VlKbString&, const VlKbString&, const VlKbString&,
                                  int success, const VlKbString&) override {
    // This handler ignores its string arguments, so the answer goes under a fixed key instead of a
    // call id.
    heard["start"] = {"OnInitUserPersistentAuthEx", success, 0};
  }
  void OnApproveFromBackupKey(const VlKbString& id, int success, const VlKbErrorDesc& e) override {
    heard[id.str()] = {"OnApproveFromBackupKey", success, e.errorCode};
  }
  void OnEnsureDeviceIsProvisioned(const VlKbString& id,
                                   const VlKbErrorOrResult<VlEnsureDeviceIsProvisionedResult>& r) override {
    note("OnEnsureDeviceIsProvisioned", id, r);
    provisionState = r.result.state;
    hadIdentity = r.result.identityAndDevices.has_value();
  }
  void OnGetIdentityAndDevices(const VlKbString& id, const VlKbErrorOrResult<VlIdentityAndDevices>& r) override {
    note("OnGetIdentityAndDevices", id, r);
    seqno = r.result.seqno;
  }
  void OnReviewIdentityAndDevices(const VlKbString& id,
                                  const VlKbErrorOrResult<VlReviewIdentityAndDevicesResult>& r) override {
    note("OnReviewIdentityAndDevices", id, r);
  }
  void OnGenerateBackupKeyEx(const VlKbString& id, const VlKbErrorOrResult<VlGenerateBackupKeyResult>& r) override {
    note("OnGenerateBackupKeyEx", id, r);
    key = r.result.backupKey.str();
  }
  void OnRevokeDevice(const VlKbString& id, const VlKbErrorOrResult<VlKbEmptyResult>& r) override {
    note("OnRevokeDevice", id, r);
  }
  std::map<std::string, Heard> heard;
  // Starts at -1 so that a state of 0 can only have come from an answer.
  std::int32_t provisionState = -1;
  bool hadIdentity = false;
  std::uint64_t seqno = 0;
  std::string key;
};

class SimulatedKbServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset has to come first, as it would also undo the initialized flag, and without that
    // flag kb_sim::service() returns null.
    kb_controls::reset();
    kb_controls::setServiceInitialized(true);
    service = kb_sim::service();
    // A failed ASSERT leaves SetUp at once, so AddSink is not called through a null pointer.
    ASSERT_NE(service, nullptr);
    service->AddSink(&sink);
  }
  void TearDown() override { kb_controls::reset(); }
  std::vector<VlKbString> ids(std::initializer_list<const char*> names) {
    std::vector<VlKbString> out;
    for (auto* n : names) out.emplace_back(n);
    return out;
  }

  TaskEnvironment env;
  IVlKbService* service = nullptr;
  RecordingSink sink;
};

TEST_F(SimulatedKbServiceTest, AnswersComeLaterOnTheMainQueueFromTheAccount) {
  service->GetIdentityAndDevices("c1");
  EXPECT_TRUE(sink.heard.empty());  // never inside the call
  env.runUntilIdle();
  EXPECT_EQ(sink.heard["c1"].isResult, 1);
  EXPECT_EQ(sink.seqno, kb_controls::accountSeqno());
}

TEST_F(SimulatedKbServiceTest, ReviewsAndRemovalsAreDecidedFromTheAccount) {
  // Read once and used by several rows below, which relies on each reset bringing back an account
  // with this same number. The first row sends one less to be out of date.
  const auto seqno = kb_controls::accountSeqno();
  struct Case {
    const char* name;
    std::function<void()> send;
    std::int32_t errorCode;
  };
  std::vector<Case> cases = {
      {"stale sequence number",
       [&] {
         service->ReviewIdentityAndDevices("r", {seqno - 1, {}, false, false, {}});
       },
       1001},
      {"removal that loses data without acknowledgement",
       [&] {
         // The request carries the account's own number, 5, so staleness is ruled out and only the
         // missing acknowledgement for device b can refuse it.
         nlohmann::json account = {{"seqno", 5}, {"devices", {{{"id", "a"}}, {{"id", "b"}, {"dataLoss", true}}}}};
         kb_controls::loadAccount(account);
         service->RevokeDevice("r", ids({"b"}), 5, false);
       },
       1002},
      {"the same, acknowledged",
       [&] {
         nlohmann::json account = {{"seqno", 5}, {"devices", {{{"id", "a"}}, {{"id", "b"}, {"dataLoss", true}}}}};
         kb_controls::loadAccount(account);
         // The last argument is the only difference from the row above, and it turns 1002 into
         // success.
         service->RevokeDevice("r", ids({"b"}), 5, true);
       },
       0},
      {"removing the last device",
       [&] {
         // The entry of type 5 does not count as a remaining device, so taking away a is refused
         // even though k would be left and data loss is acknowledged.
         kb_controls::loadAccount({{"seqno", 5}, {"devices", {{{"id", "a"}}, {{"id", "k"}, {"type", 5}}}}});
         service->RevokeDevice("r", ids({"a"}), 5, true);
       },
       20014},
      {"wrong backup key",
       [&] {
         kb_controls::setBackupKey("RIGHT");
         service->ApproveFromBackupKey("r", "WRONG", seqno, {}, false);
       },
       20002},
      {"right backup key",
       [&] {
         kb_controls::setBackupKey("RIGHT");
         service->ApproveFromBackupKey("r", "RIGHT", seqno, {}, false);
       },
       0},
      {"approval of every device",
       [&] {
         service->ReviewIdentityAndDevices("r", {seqno, {}, false, false, {}});
       },
       0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Run by hand so that an account or backup key set by one row does not carry over to the next.
    // SetUp also registers the sink again; env and sink themselves live on through the loop.
    TearDown();
    SetUp();
    c.send();
    env.runUntilIdle();
    ASSERT_EQ(sink.heard.count("r"), 1u);
    EXPECT_EQ(sink.heard["r"].errorCode, c.errorCode);
    EXPECT_EQ(sink.heard["r"].isResult, c.errorCode == 0 ? 1 : 0);
  }
}

TEST_F(SimulatedKbServiceTest, GeneratedKeysAreRandomOrFixed) {
  service->GenerateBackupKeyEx("g1");
  service->GenerateBackupKeyEx("g2");
  env.runUntilIdle();
  // Both calls write to the same field, so this is the key of the later answer.
  EXPECT_EQ(sink.key.size(), 32u);
  std::string first = sink.key;
  kb_controls::setGeneratedKey(std::string("FIXED"));
  service->GenerateBackupKeyEx("g3");
  env.runUntilIdle();
  EXPECT_EQ(sink.key, "FIXED");
  EXPECT_NE(first, "FIXED");
}

TEST_F(SimulatedKbServiceTest, HeldAnswersWaitForTheTest) {
  // Held calls are kept by id in the order they were made, and running the queue delivers none of
  // them until the test releases them.
  kb_controls::setAnswers(kb_controls::Answers::Hold);
  service->EnsureDeviceIsProvisioned("p1");
  service->GetIdentityAndDevices("p2");
  env.runUntilIdle();
  EXPECT_TRUE(sink.heard.empty());
  EXPECT_EQ(kb_controls::heldCallIds(), (std::vector<std::string>{"p1", "p2"}));
  // p2 is settled before p1, so held calls need not be released in the order they came.
  EXPECT_TRUE(kb_controls::fail("p2", 27, 3, "old client"));
  EXPECT_TRUE(kb_controls::answer("p1"));
  EXPECT_FALSE(kb_controls::answer("p1"));  // answered once
  // Releasing an answer only queues it; the sink hears it on the next run of the queue, as with an
  // ordinary answer.
  EXPECT_TRUE(sink.heard.empty());
  env.runUntilIdle();
  EXPECT_EQ(sink.heard["p1"].isResult, 1);
  EXPECT_EQ(sink.provisionState, 0);
  EXPECT_TRUE(sink.hadIdentity);
  EXPECT_EQ(sink.heard["p2"].isResult, 0);
  EXPECT_EQ(sink.heard["p2"].errorCode, 27);
}

TEST_F(SimulatedKbServiceTest, ARemovedSinkHearsNothingAndEachRegistrationHearsOnce) {
  RecordingSink other;
  service->AddSink(&other);
  service->AddSink(&other);
  EXPECT_EQ(kb_controls::sinkCount(&other), 2u);
  // This is the sink the fixture added, so from here on only the two registrations of other
  // remain.
  service->RemoveSink(&sink);
  service->GetIdentityAndDevices("x");
  env.runUntilIdle();
  EXPECT_TRUE(sink.heard.empty());
  EXPECT_EQ(other.heard.size(), 1u);
  service->RemoveSink(&other);
  // Removed as often as it was added. The total reaches 0 because the fixture's sink is already
  // out.
  service->RemoveSink(&other);
  EXPECT_EQ(kb_controls::sinkCount(), 0u);
}

TEST_F(SimulatedKbServiceTest, TheApplicationSideSwitches) {
  auto folder = env.tempDirectory() / "fw";
  // Loading succeeds only for a folder that holds this bundle, so the parent directory, tried
  // next, gives 0.
  std::filesystem::create_directories(folder / "vPTKBCrypto.bundle");
  EXPECT_EQ(kb_sim::loadCryptoBundle(folder.string()), 1);
  EXPECT_EQ(kb_sim::loadCryptoBundle(env.tempDirectory().string()), 0);
  kb_controls::setLoadBundleFails(true);
  EXPECT_EQ(kb_sim::loadCryptoBundle(folder.string()), 0);
  // Every attempt is recorded, including the two that failed.
  EXPECT_EQ(kb_controls::loadedBundlePaths().size(), 3u);

  // Takes back the initialized flag set by SetUp, so the service has to be started through
  // startService() from here on.
  kb_controls::reset();
  EXPECT_EQ(kb_sim::service(), nullptr);  // not started
  kb_controls::setStartFails(true);
  kb_sim::startService();
  EXPECT_EQ(kb_sim::service(), nullptr);
  kb_controls::setStartFails(false);
  kb_sim::startService();
  ASSERT_NE(kb_sim::service(), nullptr);
  EXPECT_NE(kb_sim::service()->CreateOrGetEscrowService(), nullptr);
  // This switch hides the escrow service alone, while the next one makes the whole service
  // unavailable even though it was started.
  kb_controls::setEscrowServiceAvailable(false);
  EXPECT_EQ(kb_sim::service()->CreateOrGetEscrowService(), nullptr);
  kb_controls::setServiceAvailable(false);
  EXPECT_EQ(kb_sim::service(), nullptr);
}

}  // namespace
