/*
 * Drives the settings instance of the encryption detail window through a save that the service
 * refuses because a removed device would lose data, and checks the text that names who restores an
 * escrow device. The fixture loads a simulated account, has the manager start the service, and
 * shows the window as an alert of a host window. Clicks record their service calls at once, while
 * answers arrive when the task environment is run until idle, so the place of each run decides
 * whether a check sees the request or its outcome.
 */
#include "AppKit/NSTreeNode.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Osprey/Controls.h"
#include "Starling/Controls.h"
#include "Starling/VLPlainWindow.h"
#include "Wren/VLEncryptDevice.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

// Equal to the backupKey in the account below, which is why the typed key is accepted; change the
// two together.
const std::string kKey = "QZQZ XWXW QZQZ XWXW QZQZ XWXW QZQZ XWXW";

// The phone holds data only it can read.
const char* kDataLossAccount = R"({
  "seqno": 60,
  "backupKey": "QZQZ XWXW QZQZ XWXW QZQZ XWXW QZQZ XWXW",
  "thisDevice": {"id": "dev-this", "name": "Studio computer", "added": 1714557600},
  "devices": [
    {"id": "dev-this", "name": "Studio computer", "added": 1714557600},
    {"id": "dev-phone", "name": "Pocket phone", "platform": 1, "added": 1715000000, "dataLoss": true},
    {"id": "dev-escrow", "name": "Escrow computer", "added": 1715000000, "escrow": true}
  ],
  "accounts": [{"name": "ada@example.com", "type": 1}]
})";

class EncryptDetailDataLossTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    osprey_controls::installMainRouter(true);
    starling_controls::loadStringTable({});
    kb_controls::loadAccount(nlohmann::json::parse(kDataLossAccount));
    mgr = VLEncryptIdentifyMgr::shared();
    mgr->loadBundleAndInitKBService(0, 0);
    // The fake bundle check answers through the main queue by default, so the load is finished
    // only by this run.
    env.runUntilIdle();
    host = VLPlainWindow::initWithContentRect({{0, 0}, {900, 700}}, true, true, true, true);
    settings = VLEncryptDetailWindowCtrl::create(true);
    mgr->setSettingEncryptWindowCtrl(settings);
    settings->updateWindowWithType(VLEncryptWindowTypeActivity);
    host->setAlertWindow(settings->window());
    env.runUntilIdle();
    // Drops the calls made while starting and opening, so that a test reads its own.
    kb_controls::clearCalls();
  }
  void TearDown() override {
    settings->close();
    mgr.reset();
    EncryptTest::TearDown();
  }
  // Walks the two levels of the outline, groups and then their items, and returns the first device
  // with this id, or null. Items that represent something else fail the cast and are skipped. The
  // root node is not checked, so the content must have been built before.
  std::shared_ptr<VLEncryptDevice> device(const std::string& id) {
    for (auto& group : settings->infoContentView()->rootNode()->childNodes())
      for (auto& item : group->childNodes())
        if (auto d = item->representedObjectAs<VLEncryptDevice>(); d && d->deviceId() == id) return d;
    return nullptr;
  }
  std::shared_ptr<VLEncryptIdentifyMgr> mgr;
  std::shared_ptr<VLPlainWindow> host;
  std::shared_ptr<VLEncryptDetailWindowCtrl> settings;
};

// Removing the phone would lose data: the service refuses, the window asks,
// and the confirmation repeats the request as a review that acknowledges
// the loss, even when it was an approval from the key.
TEST_F(EncryptDetailDataLossTest, ADataLossRefusalAsksThenReviewsWithTheLossAcknowledged) {
  // An accepted review closes the window at the end of a pass, so each pass loads the account
  // again and rebuilds the content before it starts.
  for (bool withKey : {false, true}) {
    SCOPED_TRACE(withKey);
    kb_controls::loadAccount(nlohmann::json::parse(kDataLossAccount));
    settings->updateWindowWithType(VLEncryptWindowTypeActivity);
    env.runUntilIdle();
    kb_controls::clearCalls();
    if (withKey) {
      settings->bottomView()->getButtonWithType(VLEncryptButtonTypeEnter)->performClick();
      settings->existingInputKeyViewCtrl()->setBackupKey(kKey);
      settings->existingInputKeyViewCtrl()->confirmButton()->performClick();
      env.runUntilIdle();
      ASSERT_TRUE(settings->hasBackupKey());
    }
    auto phone = device("dev-phone");
    ASSERT_NE(phone, nullptr);
    phone->setChecked(false);
    settings->bottomView()->getButtonWithType(VLEncryptButtonTypeSave)->performClick();
    // Answers the question about removing a device. The later click on the same accessor answers
    // the data loss question, which is up only after the run in between has delivered the refusal.
    settings->alertViewCtrl()->confirmButton()->performClick();  // remove 1 device
    env.runUntilIdle();
    ASSERT_EQ(settings->window()->alertView(), settings->alertViewCtrl()->view());
    EXPECT_EQ(settings->alertViewCtrl()->content(), "LN_Data_Loss_content_506188");
    EXPECT_FALSE(settings->isSaveLoadingForTesting());
    // The refused request has to be kept, since the confirmation repeats it without another Save.
    ASSERT_NE(settings->storeData(), nullptr);
    settings->alertViewCtrl()->confirmButton()->performClick();
    // Without the key the refused save was a review too, so the list holds two entries and the
    // last one is the repeat.
    auto reviews = kb_controls::callsOf("ReviewIdentityAndDevices");
    ASSERT_FALSE(reviews.empty());
    EXPECT_EQ(reviews.back().args["accessLossAck"], true);
    EXPECT_EQ(reviews.back().args["deviceIds"], nlohmann::json::array({"dev-phone"}));
    // Still one with the key: the refused approval is counted, and the repeat went out as a review
    // instead.
    EXPECT_EQ(kb_controls::callsOf("ApproveFromBackupKey").size(), withKey ? 1u : 0u);
    env.runUntilIdle();
    EXPECT_FALSE(settings->isShown());
    host->setAlertWindow(settings->window());
  }
}

// The text is built for an escrow device only; another device or null gives an empty string.
TEST_F(EncryptDetailDataLossTest, TheAdminContactNamesWhoRestoresAnEscrowDevice) {
  starling_controls::loadStringTable(
      {{"LN_Regain_Data_Tip_1019138", "Ask %@"}, {"LN_Your_Admin_1019138", "your admin"}});
  // An empty contact falls back to the table's wording, giving "Ask your admin"; a set contact
  // takes the place of %@ itself.
  for (const auto& contact : {std::string(), std::string("help@example.com")}) {
    app_controls::ptAppFacts().escrowRecoveryContact = contact;
    EXPECT_EQ(settings->getAdminContactInfo(device("dev-escrow")),
              contact.empty() ? "Ask your admin" : "Ask " + contact);
    EXPECT_EQ(settings->getAdminContactInfo(device("dev-phone")), "");  // not an escrow device
  }
  EXPECT_EQ(settings->getAdminContactInfo(nullptr), "");
  starling_controls::loadStringTable({});
}

}  // namespace
