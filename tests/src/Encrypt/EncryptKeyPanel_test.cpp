#include <gtest/gtest.h>

#include "AppKit/NSProgressIndicator.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Starling/VLButton.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLTextField.h"
#include "src/Encrypt/EncryptFixture.h"
#include "testing/Encrypt/KeyPanelTestApi.h"

namespace {

const std::string kKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

class EncryptKeyPanelTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    host = VLPlainWindow::initWithContentRect({{0, 0}, {600, 500}}, true, false, false, true);
    panel = VLEncryptKeyViewCtrl::make();
    host->setAlertView(panel->view());
  }
  std::shared_ptr<VLPlainWindow> host;
  std::shared_ptr<VLEncryptKeyViewCtrl> panel;
};

TEST_F(EncryptKeyPanelTest, ModesSetTheirTextsAndStartWithConfirmDisabled) {
  struct Case {
    bool input;
    std::string confirm;
    bool cancelShown;
  };
  for (const auto& c : std::vector<Case>{{true, "Next", true}, {false, "LN_Saved_BackupKey_506188", false}}) {
    panel->setBackupKey(kKey);  // enabled by a complete key...
    panel->updateToInputKeyMode(c.input);
    EXPECT_FALSE(panel->confirmButton()->isEnabled());  // ...and disabled again by the switch
    EXPECT_EQ(panel->confirmButton()->title(), c.confirm);
    EXPECT_EQ(!panel->cancelButton()->isHidden(), c.cancelShown);
    EXPECT_EQ(panel->isInputKeyMode(), c.input);
  }
  panel->setBackupKey("ABCD");
  EXPECT_FALSE(panel->confirmButton()->isEnabled());
  panel->setBackupKey(kKey);
  EXPECT_TRUE(panel->confirmButton()->isEnabled());
}

TEST_F(EncryptKeyPanelTest, TheSpinnerStandsInPlaceOfTheKey) {
  panel->showLoadingIndicator(false);  // before any show: nothing
  EXPECT_EQ(panel->loadingIndicator(), nullptr);
  EXPECT_FALSE(panel->keyInputView()->isHidden());
  panel->showLoadingIndicator(true);
  auto spinner = panel->loadingIndicator();
  EXPECT_TRUE(panel->keyInputView()->isHidden());
  EXPECT_EQ(spinner->frame().origin, panel->keyInputView()->frame().origin);
  EXPECT_EQ(spinner->frame().size, (NSSize{24, 24}));
  panel->showLoadingIndicator(false);
  EXPECT_TRUE(spinner->isHidden());
  EXPECT_FALSE(panel->keyInputView()->isHidden());
}

TEST_F(EncryptKeyPanelTest, ConfirmRunsTheOwnersActionAndCloseGivesEverythingBack) {
  int confirmed = 0;
  panel->setActionConfirm([&] { ++confirmed; });
  panel->updateToInputKeyMode(true);
  panel->setBackupKey(kKey);
  ASSERT_TRUE(velt_testing::KeyPanelTestApi(panel).confirm());
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(panel->confirmButton()->isLoading());
  EXPECT_EQ(panel->confirmButton()->title(), "");
  EXPECT_EQ(host->alertView(), panel->view());  // the panel stays up for the owner
  panel->close();
  EXPECT_EQ(host->alertView(), nullptr);
  EXPECT_EQ(panel->backupKey(), "");
  EXPECT_FALSE(panel->confirmButton()->isLoading());
  EXPECT_EQ(panel->confirmButton()->title(), "Next");
  panel->close();  // off screen: only empties and stops
  host->setAlertView(panel->view());
  ASSERT_TRUE(velt_testing::KeyPanelTestApi(panel).cancel());
  EXPECT_EQ(host->alertView(), nullptr);
}

}  // namespace
