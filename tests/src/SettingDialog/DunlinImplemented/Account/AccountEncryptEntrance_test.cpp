#include <gtest/gtest.h>

#include "AccountDevicesFixture.h"
#include "App/SimulatedHost.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "Starling/PVLButton.h"
#include "Starling/VLPlainWindow.h"

namespace {

class AccountEncryptTest : public AccountDevicesTest {
 protected:
  static void encryption(bool on) { VLEncryptIdentifyMgr::shared()->setIsInitSuccess(on); }
  static long count(Page& page, const std::shared_ptr<NSView>& view) {
    auto& subviews = page.view()->subviews();
    return std::count(subviews.begin(), subviews.end(), view);
  }
  // The page selected in a window of the account tab.
  void select(const std::shared_ptr<Page>& page) {
    window_->selected = page;
    auto tab = VLSettingAccountTab::shared();
    tab->setItem(page);
    tab->setSettingWindow(window_);
  }
  std::shared_ptr<CountingWindow> window_ = std::make_shared<CountingWindow>();
};

// The older mode's own button: on the sign-out-all row with its line, or
// at the fixed frame with one device; rebuilt, never doubled.
TEST_F(AccountEncryptTest, OlderModeButton) {
  auto page = appearedPage();
  EXPECT_FALSE(page->encryptButton());
  encryption(true);
  page->checkToShowEncryptButton();
  page->checkToShowEncryptButton();
  auto button = page->encryptButton();
  auto line = page->advanceLineView();
  ASSERT_TRUE(button && line);
  EXPECT_EQ(count(*page, button), 1);
  EXPECT_EQ(count(*page, line), 1);
  EXPECT_EQ(button->title(), "LN_Device_Management_386882");
  EXPECT_EQ(button->colorStyle(), 1);
  EXPECT_EQ(constraints(*page, line), (std::vector<std::string>{"top = ?.bottom + 10", "leading = page.leading + 40",
                                                                "trailing = page.trailing - 40", "height = 1"}));
  EXPECT_EQ(vl_constraintsOf(*line)[0].secondItem.lock(), page->btnSignOutAll());
  EXPECT_EQ(constraints(*page, button),
            (std::vector<std::string>{"centerY = ?.centerY", "leading = page.leading + 40"}));

  // One device: the fixed frame, no line.
  app_controls::ptAppFacts().allowMultiDeviceLogin = 0;
  page->checkToShowEncryptButton();
  EXPECT_EQ(count(*page, line), 0);
  EXPECT_FALSE(page->advanceLineView());
  NSRect f = page->encryptButton()->frame();
  EXPECT_EQ(std::vector<double>({f.origin.x, f.origin.y, f.size.width, f.size.height}),
            std::vector<double>({162, 125, 256, 41}));
  EXPECT_EQ(button->superview(), nullptr);

  encryption(false);
  page->checkToShowEncryptButton();
  EXPECT_EQ(page->encryptButton()->superview(), nullptr);
}

// The sessions mode: no page button; the list's follows the flag.
TEST_F(AccountEncryptTest, SessionsModeUsesTheListsButton) {
  sessionsMode(true);
  encryption(true);
  auto page = appearedPage();
  EXPECT_FALSE(page->encryptButton());
  auto list = page->whereSignListView();
  ASSERT_TRUE(list->encryptButton());
  EXPECT_EQ(list->encryptButton()->superview(), list);
  encryption(false);
  page->checkToShowEncryptButton();
  EXPECT_EQ(list->encryptButton()->superview(), nullptr);
}

// A click shows type 0 over the page's window on one controller, registered
// with the manager; showEncryptSetting acts as the click in both modes.
TEST_F(AccountEncryptTest, OpensTheDetailWindow) {
  auto window = std::make_shared<VLPlainWindow>(NSRect{{0, 0}, {800, 600}}, NSWindowStyleMaskTitled);
  auto page = appearedPage();
  window->setContentView(page->view());
  page->showEncryptSetting();  // never built: nothing
  EXPECT_FALSE(window->alertWindow());

  encryption(true);
  page->checkToShowEncryptButton();
  page->encryptButton()->performClick();
  auto ctrl = page->windowCtrl();
  EXPECT_TRUE(ctrl->isInSetting());
  EXPECT_EQ(VLEncryptIdentifyMgr::shared()->settingEncryptWindowCtrl(), ctrl);
  EXPECT_EQ(ctrl->currentType(), 0);
  EXPECT_EQ(window->alertWindow(), ctrl->window());
  ctrl->updateWindowWithType(VLEncryptWindowTypeNewDevices);
  window->setAlertWindow(nullptr);
  page->removeEncryptButton();
  page->showEncryptSetting();  // the kept button still acts
  EXPECT_EQ(page->windowCtrl(), ctrl);
  EXPECT_EQ(ctrl->currentType(), 0);
  EXPECT_EQ(window->alertWindow(), ctrl->window());

  window->setAlertWindow(nullptr);
  sessionsMode(true);
  page->showEncryptSetting();
  EXPECT_EQ(window->alertWindow(), ctrl->window());
  window->setAlertWindow(nullptr);
  encryption(false);
  page->showEncryptSetting();
  EXPECT_FALSE(window->alertWindow());
}

// The page registers at its set-up; clean-up withdraws only its own.
TEST_F(AccountEncryptTest, TheRouterRegistration) {
  auto im = app_controls::imRouter();
  auto first = loadedPage();
  EXPECT_EQ(im->singletonForProtocol<VLSettingAccountCtrlAPI>().get(),
            static_cast<VLSettingAccountCtrlAPI*>(first.get()));
  auto second = loadedPage();
  first->cleanUp();
  EXPECT_EQ(im->singletonForProtocol<VLSettingAccountCtrlAPI>().get(),
            static_cast<VLSettingAccountCtrlAPI*>(second.get()));
  second->cleanUp();
  EXPECT_FALSE(im->singletonForProtocol<VLSettingAccountCtrlAPI>());

  // The manager's refresh acts only while the tab is selected.
  auto page = appearedPage();
  encryption(true);
  page->refreshEncryptionEntrance();
  EXPECT_FALSE(page->encryptButton());
  select(page);
  page->hideEncryptEntranceButton();
  EXPECT_TRUE(page->encryptButton());
}

}  // namespace
