/*
 * Plants marker strings as credentials and keys, runs a service start and the backup key calls,
 * then searches the recorded call descriptions, the log lines and the request ids for the word
 * both markers share. A second test fills an identity record with personal text and checks that
 * its description gives the sequence number and none of that text.
 */
#include "Merlin/VLLogSink.h"
#include "Wren/VLEncryptIdentityData.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

constexpr const char* kCredential = "MARKER-CREDENTIAL-7Q";
constexpr const char* kKey = "MARKER-KEY-3J";

TEST_F(EncryptTest, NoCredentialOrBackupKeyReachesALogLineOrTheRecordedCalls) {
  for (auto& s : app_controls::ptAppFacts().kbInitStrings) s = kCredential;
  kb_controls::setBackupKey(kKey);
  kb_controls::setGeneratedKey(std::string(kKey));
  auto mgr = VLEncryptIdentifyMgr::shared();
  mgr->configKBService(1, 1);
  env.runUntilIdle();
  mgr->generateBackupKey(true);
  mgr->getDevicesToReviewForBackupKey(kKey, true);
  mgr->approveFromBackupKey(kKey, kb_controls::accountSeqno(), {}, false, true);
  env.runUntilIdle();

  // These two asserts prove that the markers really reached the service. Without them the searches
  // below would also pass if nothing had been sent.
  ASSERT_EQ(kb_controls::callsOf("InitUserPersistentAuthEx").at(0).secrets.at("text1"), kCredential);
  ASSERT_EQ(kb_controls::callsOf("ApproveFromBackupKey").at(0).secrets.at("backupKey"), kKey);
  for (const auto& call : kb_controls::calls()) {
    auto text = kb_controls::describe(call);
    EXPECT_EQ(text.find("MARKER"), std::string::npos) << text;
  }
  // A description may give a secret's length: kKey has 13 characters, so changing kKey means
  // changing this number too.
  EXPECT_NE(kb_controls::describe(kb_controls::callsOf("ApproveFromBackupKey").at(0)).find("backupKey:13 chars"),
            std::string::npos);
  for (const auto& line : VLLogSink::shared().capturedLines())
    EXPECT_EQ(line.find("MARKER"), std::string::npos) << line;
  for (auto& [id, data] : mgr->reqDic()) EXPECT_EQ(id.find("MARKER"), std::string::npos);
}

TEST(EncryptIdentityText, ShowsTheSequenceNumberAndCountsOnly) {
  VlPTKbCryptoNS::VlIdentityAndDevices record;
  record.seqno = 42;
  VlPTKbCryptoNS::VlBasicUserDeviceInfo device;
  device.deviceId = "device-id-secret";
  device.name = "Ada's laptop";
  record.devices = {device};
  VlPTKbCryptoNS::VlBasicAccountInfo account;
  account.name = "ada@example.com";
  record.accounts = {account};
  record.hasEscrowAdmin = true;
  record.escrowAdmin.email = "admin@example.com";
  auto text = VLEncryptIdentityData::identityDataBy(&record)->description();
  EXPECT_NE(text.find("seqno:42"), std::string::npos);
  for (const char* hidden : {"device-id-secret", "Ada", "example.com"}) EXPECT_EQ(text.find(hidden), std::string::npos);
}

}  // namespace
