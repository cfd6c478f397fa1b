#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSTreeNode.h"
#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowServiceMgr.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptAlertCtrl.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/Window/VLEscrowLoadingView.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Osprey/Controls.h"
#include "Starling/Controls.h"
#include "Starling/IconButton.h"
#include "Starling/VLPlainWindow.h"
#include "VlPTKbCryptoNS/IVlKbEscrowEventSink.h"
#include "Wren/VLEncryptDevice.h"
#include "src/Encrypt/EncryptFixture.h"

namespace {

using namespace VlPTKbCryptoNS;

const std::string kKey = "QZQZ XWXW QZQZ XWXW QZQZ XWXW QZQZ XWXW";

class EscrowWindowTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    osprey_controls::installMainRouter(true);
    starling_controls::loadStringTable({{"LN_Remove_Devices_content_506188", "Remove %ld devices?"}});
    kb_controls::setGeneratedKey(kKey);
    mgr = VLEncryptIdentifyMgr::shared();
    mgr->loadBundleAndInitKBService(0, 0, true);
    env.runUntilIdle();
    kb_controls::setServiceInitialized(true);
    mgr->onEscrowServiceEnabled();
    window = mgr->escrowServiceMgr()->windowCtrl();
    kb_controls::clearCalls();
  }
  void TearDown() override {
    window->close();
    mgr.reset();
    starling_controls::loadStringTable({});
    EncryptTest::TearDown();
  }
  void prompt(std::uint64_t command) {
    fireConsentPrompt(command, "prompt-" + std::to_string(++prompts));
    env.runUntilIdle();
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    auto& current = window->bottomView()->currentButtons();
    for (auto it = current.rbegin(); it != current.rend(); ++it)
      out.push_back((*it)->title() + ((*it)->isEnabled() ? "" : " (off)"));
    return out;
  }
  void click(VLEncryptButtonType type) { window->bottomView()->getButtonWithType(type)->performClick(); }
  // The answers sent, as "revoke:<ids> key:<length>".
  static std::vector<std::string> answers() {
    std::vector<std::string> out;
    for (auto& c : kb_controls::callsOf("ConsentPromptAction")) {
      std::string ids;
      for (auto& id : c.args["toRevoke"]) ids += (ids.empty() ? "" : ",") + id.get<std::string>();
      out.push_back("revoke:" + ids + " key:" + std::to_string(c.secrets["backupKey"].size()));
    }
    return out;
  }
  std::shared_ptr<VLEncryptDevice> firstTickable() const {
    for (auto& group : window->infoContentView()->rootNode()->childNodes())
      for (auto& item : group->childNodes())
        if (auto d = item->representedObjectAs<VLEncryptDevice>(); d && d->showCheckBox() && !d->disableCheckBox())
          return d;
    return nullptr;
  }
  std::shared_ptr<NSWindow> host() const { return window->window()->hostWindow(); }
  VLAlertWindowHost* hostSlot() const { return dynamic_cast<VLAlertWindowHost*>(host().get()); }

  std::shared_ptr<VLEncryptIdentifyMgr> mgr;
  std::shared_ptr<VLEscrowWindowCtrl> window;
  int prompts = 0;
};

TEST_F(EscrowWindowTest, ProvisioningShowsTheEscrowKeyOverTheHost) {
  EXPECT_EQ(window->topView()->titleLabel()->stringValue(), "LN_EscrowDevices_Activity_506188");
  prompt(7);
  ASSERT_TRUE(window->isShown());
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeProvisionFirst);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Cancel", "Save"}));
  click(VLEncryptButtonTypeSave);
  EXPECT_EQ(answers(), (std::vector<std::string>{"revoke: key:0"}));
  EXPECT_TRUE(window->isSaveLoadingForTesting());

  prompt(9);  // the generated escrow key
  auto panel = window->existingInputKeyViewCtrl();
  ASSERT_NE(panel, nullptr);
  auto slotHost = host();
  EXPECT_EQ(hostSlot()->alertView(), panel->view());
  EXPECT_FALSE(panel->isInputKeyMode());
  EXPECT_EQ(panel->backupKey(), kKey);
  EXPECT_FALSE(window->isSaveLoadingForTesting());
  EXPECT_FALSE(window->isShowingKeyView());  // not in this window's own slot
  panel->confirmButton()->performClick();
  EXPECT_EQ(answers(), (std::vector<std::string>{"revoke: key:0", "revoke: key:0"}));
  EXPECT_EQ(dynamic_cast<VLAlertWindowHost*>(slotHost.get())->alertView(), nullptr);
  EXPECT_EQ(panel->backupKey(), "");
}

TEST_F(EscrowWindowTest, ClosingTheWindowTakesTheKeyOffTheHost) {
  prompt(7);
  prompt(9);
  auto slotHost = host();
  ASSERT_NE(dynamic_cast<VLAlertWindowHost*>(slotHost.get())->alertView(), nullptr);
  prompt(10);
  EXPECT_FALSE(window->isShown());
  EXPECT_EQ(dynamic_cast<VLAlertWindowHost*>(slotHost.get())->alertView(), nullptr);
  EXPECT_EQ(window->existingInputKeyViewCtrl()->backupKey(), "");
}

TEST_F(EscrowWindowTest, NewDevicesWithAnAddedKeyThenSaveWithRemovals) {
  kb_controls::loadAccount(nlohmann::json::parse(kReviewedAccountJSON));
  prompt(5);
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeNewDevices);
  EXPECT_EQ(titles(), (std::vector<std::string>{"Cancel", "LN_Add_Key_506188", "Save"}));
  click(VLEncryptButtonTypeAdd);
  ASSERT_EQ(kb_controls::callsOf("GenerateEscrowBackupKey").size(), 1u);
  EXPECT_EQ(kb_controls::callsOf("GenerateEscrowBackupKey")[0].callId, window->promptData()->callId());
  prompt(9);
  auto panel = window->existingInputKeyViewCtrl();
  EXPECT_TRUE(window->isShowingKeyView());
  EXPECT_EQ(panel->backupKey(), kKey);
  panel->confirmButton()->performClick();
  EXPECT_EQ(answers(), (std::vector<std::string>{"revoke: key:0"}));  // an empty action
  EXPECT_TRUE(window->isShowingKeyView());                            // the panel stays up...
  prompt(5);
  EXPECT_FALSE(window->isShowingKeyView());  // ...until the content is built again
  EXPECT_EQ(panel->backupKey(), "");

  auto device = firstTickable();
  ASSERT_NE(device, nullptr);
  device->setChecked(false);
  click(VLEncryptButtonTypeSave);
  ASSERT_NE(window->alertViewCtrl(), nullptr);
  EXPECT_EQ(window->alertViewCtrl()->content(), "Remove 1 devices?");
  EXPECT_EQ(answers().size(), 1u);  // nothing before the confirmation
  window->alertViewCtrl()->confirmButton()->performClick();
  EXPECT_EQ(answers().back(), "revoke:" + device->deviceId() + " key:0");
  EXPECT_TRUE(window->isSaveLoadingForTesting());
}

TEST_F(EscrowWindowTest, SaveOnNewDevicesDecidesByWhatIsListedAndUnticked) {
  struct Case {
    bool reviewed;
    bool untick, confirm;
    std::vector<std::string> sent;
    bool staysOpen, spinner;
  };
  std::vector<Case> cases = {
      {true, false, false, {"revoke: key:0"}, false, false},  // nothing to review or remove: answer and close
      {false, false, false, {"revoke: key:0"}, true, true},   // entries to review, none removed
      {false, true, false, {}, true, false},                  // a removal the user cancels
      {false, true, true, {"revoke:dev-tablet key:0"}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.reviewed) + std::to_string(c.untick) + std::to_string(c.confirm));
    if (c.reviewed)
      kb_controls::loadAccount(nlohmann::json::parse(kReviewedAccountJSON));
    else
      kb_controls::loadAccountFromFile(kb_controls::accountFixture("account.json"));
    kb_controls::clearCalls();
    prompt(5);
    auto device = firstTickable();
    if (c.untick) {
      ASSERT_NE(device, nullptr);
      device->setChecked(false);
    }
    click(VLEncryptButtonTypeSave);
    if (c.untick) {
      ASSERT_EQ(window->window()->alertView(), window->alertViewCtrl()->view());
      if (c.confirm)
        window->alertViewCtrl()->confirmButton()->performClick();
      else
        window->alertViewCtrl()->onCancel();
      // Counting what Save offers leaves the boxes as they were.
      EXPECT_FALSE(device->disableCheckBox());
    }
    EXPECT_EQ(answers(), c.sent);
    EXPECT_EQ(window->isShown(), c.staysOpen);
    EXPECT_EQ(window->isSaveLoadingForTesting(), c.spinner);
    window->close();
  }
}

TEST_F(EscrowWindowTest, PendingApprovalSendsTheTypedKeyOnceThenReviews) {
  kb_controls::loadAccount(nlohmann::json::parse(kReviewedAccountJSON));
  app_controls::ptAppFacts().escrowApprovalContact = "it@example.com";
  prompt(8);
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeProvisionSecond);
  EXPECT_EQ(window->topView()->contentText().string(), "LN_Device_Pending_Approval_506188\nit@example.com");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Cancel", "LN_Enter_Key_506188"}));
  click(VLEncryptButtonTypeEnter);
  auto panel = window->existingInputKeyViewCtrl();
  EXPECT_TRUE(panel->isInputKeyMode());
  panel->setBackupKey(kKey);
  panel->confirmButton()->performClick();
  ASSERT_EQ(answers(), (std::vector<std::string>{"revoke: key:39"}));
  EXPECT_EQ(kb_controls::callsOf("ConsentPromptAction")[0].secrets["backupKey"], kKey);
  EXPECT_TRUE(kb_controls::callsOf("ConsentPromptAction")[0].args["toRevoke"].empty());

  prompt(11);  // the key was accepted
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeProvisionSecond);
  EXPECT_FALSE(window->isShowingKeyView());
  EXPECT_EQ(panel->backupKey(), "");
  EXPECT_EQ(titles(), (std::vector<std::string>{"Cancel", "LN_Enter_Key_506188 (off)", "Save"}));
  EXPECT_TRUE(window->disabledKeyButtons());
  click(VLEncryptButtonTypeSave);
  EXPECT_EQ(answers().back(), "revoke: key:0");
  EXPECT_FALSE(window->isShown());
}

TEST_F(EscrowWindowTest, TheLoadingOverlayHoldsTheBarUntilTheNextPrompt) {
  kb_controls::fireEscrow([](IVlKbEscrowEventSink& s) { s.NotifyShowEscrowLoadingWindow(); });
  env.runUntilIdle();
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeLoading);
  EXPECT_TRUE(window->isShown());
  auto overlay = window->loadingView();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->isHidden());
  EXPECT_EQ(overlay->frame(), (NSRect{{0, 0}, {600, 500}}));
  EXPECT_TRUE(overlay->spinner()->isAnimating());
  EXPECT_EQ(overlay->spinner()->frame(), (NSRect{{284, 234}, {32, 32}}));
  EXPECT_EQ(overlay->label()->frame().minY(), 274);
  EXPECT_EQ(overlay->closeButton()->frame().maxX(), 576);
  EXPECT_EQ(overlay->closeButton()->frame().minY(), 24);
  EXPECT_FALSE(overlay->closeButton()->isTinted());
  EXPECT_EQ(overlay->closeButton()->accessibilityLabel(), "Close");
  EXPECT_TRUE(window->bottomView()->vlIgnoreEvent());
  EXPECT_EQ(window->scrollContentView()->frame().size.height, 430);

  prompt(7);  // the next prompt closes the loading window, then opens its own
  EXPECT_EQ(window->currentType(), VLEncryptWindowTypeProvisionFirst);
  EXPECT_TRUE(window->isShown());
  EXPECT_TRUE(overlay->isHidden());
  EXPECT_FALSE(window->bottomView()->vlIgnoreEvent());

  window->updateWindowWithType(VLEncryptWindowTypeLoading);
  EXPECT_EQ(window->loadingView(), overlay);  // made once
  overlay->closeButton()->performClick();
  EXPECT_FALSE(window->isShown());
  VLEscrowLoadingView::make({{0, 0}, {600, 500}})->closeButton()->performClick();  // no onClose: nothing
}

}  // namespace
