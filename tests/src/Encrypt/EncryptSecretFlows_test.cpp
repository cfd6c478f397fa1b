#include "AppKit/NSWindow.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Osprey/Controls.h"
#include "Starling/Controls.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLTextField.h"
#include "VlPTKbCryptoNS/IVlKbEscrowEventSink.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"
#include "src/Encrypt/EncryptFixture.h"
#include "src/Encrypt/FreedKeyScan.h"

namespace {

using namespace VlPTKbCryptoNS;

// Every group is a marker no other text holds.
const std::string kMarker = "QZQZ XWXW VWVW QZXW XWQZ VWQZ QZVW XWVW";
const char* kGroups[] = {"QZQZ", "XWXW", "VWVW", "QZXW", "XWQZ", "VWQZ", "QZVW", "XWVW"};

class EncryptSecretFlowTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    osprey_controls::installMainRouter(true);
    starling_controls::loadStringTable({});
    app_controls::ptAppFacts().escrowAllowUserBackupKey = 1;
    kb_controls::loadAccount(nlohmann::json::parse(kReviewedAccountJSON));
    kb_controls::setGeneratedKey(kMarker);
    mgr = VLEncryptIdentifyMgr::shared();
    mgr->loadBundleAndInitKBService(0, 0);
    env.runUntilIdle();
    kb_controls::setServiceInitialized(true);
    mgr->onEscrowServiceEnabled();
    settingsHost = VLPlainWindow::initWithContentRect({{0, 0}, {900, 700}}, true, true, true, true);
    settings = VLEncryptDetailWindowCtrl::create(true);
    mgr->setSettingEncryptWindowCtrl(settings);
    escrow = mgr->escrowServiceMgr()->windowCtrl();
  }
  void TearDown() override {
    mgr.reset();
    EncryptTest::TearDown();
  }
  void prompt(std::uint64_t command, const std::optional<std::string>& request = std::nullopt) {
    fireConsentPrompt(command, "prompt-" + std::to_string(++prompts), request);
    env.runUntilIdle();
    printTrees();
  }
  void openSettings() {
    settings->updateWindowWithType(VLEncryptWindowTypeActivity);
    settingsHost->setAlertWindow(settings->window());
    env.runUntilIdle();
  }
  static void click(VLEncryptBaseWindowCtrl& w, VLEncryptButtonType type) {
    ASSERT_TRUE(w.bottomView()->getButtonWithType(type)->isEnabled()) << type;
    w.bottomView()->getButtonWithType(type)->performClick();
  }
  // Types the key into the panel that is up, as the user would, or pastes
  // it into the first group, and confirms it.
  void typeAndConfirm(VLEncryptBaseWindowCtrl& w, bool paste = false) {
    auto panel = w.existingInputKeyViewCtrl();
    ASSERT_NE(panel, nullptr);
    if (paste)
      panel->keyInputView()->encryptionFields()[0]->typeTextForTesting(kMarker);
    else
      panel->setBackupKey(kMarker);
    printTrees();
    panel->confirmButton()->performClick();
    env.runUntilIdle();
  }
  // What any view tree printout would show now, of every window and slot.
  void printTrees() {
    for (std::shared_ptr<VLEncryptBaseWindowCtrl> w : {std::shared_ptr<VLEncryptBaseWindowCtrl>(settings),
                                                       std::shared_ptr<VLEncryptBaseWindowCtrl>(mgr->windowCtrl()),
                                                       std::shared_ptr<VLEncryptBaseWindowCtrl>(escrow)}) {
      printed += w->window()->contentView()->describeTree();
      if (auto slot = w->window()->alertViewWindow()) printed += slot->contentView()->describeTree();
    }
    for (auto& host : {settingsHost, std::static_pointer_cast<VLPlainWindow>(app_controls::responsibleWindow())})
      if (auto* attach = dynamic_cast<VLAlertWindowHost*>(host.get()); attach && attach->alertViewWindow())
        printed += attach->alertViewWindow()->contentView()->describeTree();
  }

  std::shared_ptr<VLEncryptIdentifyMgr> mgr;
  std::shared_ptr<VLPlainWindow> settingsHost;
  std::shared_ptr<VLEncryptDetailWindowCtrl> settings;
  std::shared_ptr<VLEscrowWindowCtrl> escrow;
  std::string printed;
  int prompts = 0;
};

// Add key, enter key and approval, escrow provisioning with its key, and
// pending approval with a pasted key: the key reaches the service, and no
// log line, printed tree or window keeps it once the windows are closed, nor
// any block of memory the module gave back.
TEST_F(EncryptSecretFlowTest, AKeyLeavesNoTraceBehindTheWindows) {
  FreedKeyScan freed(std::vector<std::string>(std::begin(kGroups), std::end(kGroups)));
  openSettings();
  click(*settings, VLEncryptButtonTypeAdd);
  env.runUntilIdle();
  EXPECT_EQ(settings->existingInputKeyViewCtrl()->backupKey(), kMarker);  // generated and shown
  printTrees();
  settings->existingInputKeyViewCtrl()->confirmButton()->performClick();
  EXPECT_EQ(settings->existingInputKeyViewCtrl()->backupKey(), "");  // the generated key lives only in the panel

  click(*settings, VLEncryptButtonTypeEnter);
  typeAndConfirm(*settings);
  EXPECT_TRUE(settings->hasBackupKey());
  click(*settings, VLEncryptButtonTypeSave);
  env.runUntilIdle();
  ASSERT_EQ(kb_controls::callsOf("ApproveFromBackupKey").size(), 1u);
  EXPECT_EQ(kb_controls::callsOf("ApproveFromBackupKey")[0].secrets["backupKey"], kMarker);
  EXPECT_FALSE(settings->isShown());
  EXPECT_FALSE(settings->hasBackupKey());

  prompt(7);
  click(*escrow, VLEncryptButtonTypeSave);
  prompt(9);
  auto escrowPanel = escrow->existingInputKeyViewCtrl();
  ASSERT_NE(escrowPanel, nullptr);
  EXPECT_EQ(escrowPanel->backupKey(), kMarker);
  EXPECT_EQ(escrow->promptData()->backupKeyData(), nullptr);  // the window has it, the prompt no more
  escrowPanel->confirmButton()->performClick();

  prompt(8);
  click(*escrow, VLEncryptButtonTypeEnter);
  typeAndConfirm(*escrow, true);
  auto answers = kb_controls::callsOf("ConsentPromptAction");
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().secrets["backupKey"], kMarker);
  prompt(11);
  click(*escrow, VLEncryptButtonTypeSave);
  env.runUntilIdle();
  escrow->close();
  settings->close();
  mgr->windowCtrl()->close();
  printTrees();

  for (const char* group : kGroups) {
    EXPECT_EQ(printed.find(group), std::string::npos) << group;
    EXPECT_FALSE(env.logContains(group)) << group;
  }
  EXPECT_NE(printed.find("text=(4 characters)"), std::string::npos);  // the fields did print, as lengths
  for (std::shared_ptr<VLEncryptBaseWindowCtrl> w :
       {std::shared_ptr<VLEncryptBaseWindowCtrl>(settings), std::shared_ptr<VLEncryptBaseWindowCtrl>(mgr->windowCtrl()),
        std::shared_ptr<VLEncryptBaseWindowCtrl>(escrow)})
    if (auto panel = w->existingInputKeyViewCtrl()) {
      EXPECT_EQ(panel->backupKey(), "");
    }
  EXPECT_FALSE(settings->hasBackupKey());
  auto kept = escrow->promptData()->backupKeyData();
  EXPECT_TRUE(!kept || kept->backupKey().empty());
  if (FreedKeyScan::available()) {
    EXPECT_GT(freed.blocksSeen(), 0u);  // the service's own copies: the scan does see the key go
    EXPECT_EQ(freed.findings(), std::vector<std::string>{});
  }
}

// A prompt's request goes back with the answer, and no block the module
// gives back still holds it: not the copies made as the prompt arrives and
// is answered, nor the prompt's own once a later prompt replaces it.
TEST_F(EncryptSecretFlowTest, APromptsRequestLeavesNoTraceInFreedMemory) {
  const std::string kRequest = "QZRQ-REQUEST-XWRQ-REQUEST";  // long enough to live on the heap
  FreedKeyScan freed({kRequest});
  prompt(7, kRequest);
  click(*escrow, VLEncryptButtonTypeSave);
  env.runUntilIdle();
  auto answers = kb_controls::callsOf("ConsentPromptAction");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].secrets["webPromptRequest"], kRequest);
  prompt(7);
  escrow->close();
  env.runUntilIdle();
  if (FreedKeyScan::available()) {
    EXPECT_GT(freed.blocksSeen(), 0u);
    EXPECT_EQ(freed.findings(), std::vector<std::string>{});
  }
}

}  // namespace
