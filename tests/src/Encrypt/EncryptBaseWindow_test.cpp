#include "AppKit/NSEvent.h"
#include "AppKit/NSProgressIndicator.h"
#include "AppKit/NSTreeNode.h"
#include "Encrypt/MoreInfo/VLEncryptMoreInfoViewCtrl.h"
#include "Encrypt/Outline/VLEncryptCellView.h"
#include "Encrypt/Outline/VLEncryptDataFactory.h"
#include "Encrypt/Outline/VLEncryptInfoContentView.h"
#include "Encrypt/Panel/VLEncryptKeyViewCtrl.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Encrypt/Panel/VLLoadingButton.h"
#include "Encrypt/Window/VLEncryptDetailWindowCtrl.h"
#include "Encrypt/Window/VLEscrowWindowCtrl.h"
#include "Kestrel/VLNOutlineView.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLIMTrackingScrollView.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLTextField.h"
#include "Wren/VLEncryptDevice.h"
#include "Wren/VLEncryptInfoGroupData.h"
#include "src/Encrypt/EncryptFixture.h"
#include "testing/Encrypt/EncryptWindowTestApi.h"

namespace {

const std::string kKey = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

// A window that notes the subclass steps the base calls.
class RecordingWindow : public VLEncryptBaseWindowCtrl {
 public:
  void generateBackupKey() override { heard.push_back("generate"); }
  void onShowInputKeyView(bool input) override { heard.push_back(input ? "shown input" : "shown add"); }
  void onSaveButtonClicked() override { heard.push_back("save"); }
  std::vector<std::string> heard;
};

std::shared_ptr<VLEncryptDevice> device(const std::string& id, bool checked) {
  auto d = std::make_shared<VLEncryptDevice>();
  d->setDeviceId(id);
  d->setShowCheckBox(true);
  d->setChecked(checked);
  return d;
}

// One review group of devices.
std::shared_ptr<NSTreeNode> reviewTree(const std::vector<std::shared_ptr<VLEncryptDevice>>& devices) {
  VLEncryptDataFactory factory;
  auto root = NSTreeNode::treeNodeWithRepresentedString("root");
  auto group = factory.getGroupNodeData(9);
  for (auto& d : devices) group->mutableChildNodes().push_back(NSTreeNode::treeNodeWithRepresentedObject(d));
  root->mutableChildNodes().push_back(group);
  return root;
}

class EncryptBaseWindowTest : public EncryptTest {
 public:
  void SetUp() override {
    EncryptTest::SetUp();
    host = VLPlainWindow::initWithContentRect({{0, 0}, {900, 700}}, true, false, false, true);
    ctrl = VLEncryptBaseWindowCtrl::make<RecordingWindow>();
  }
  void present() { host->setAlertWindow(ctrl->window()); }
  std::shared_ptr<VLButton> button(VLEncryptButtonType type) { return ctrl->bottomView()->getButtonWithType(type); }
  bool keyButtonsEnabled(bool enter) { return button(enter ? 1 : 2)->isEnabled(); }
  // Ticks or unticks a device as its check box would.
  void tick(const std::shared_ptr<VLEncryptDevice>& d, bool on) {
    d->setChecked(on);
    NSButton sender;
    ctrl->onEncryptCheckButtonClick(sender);
  }

  std::shared_ptr<VLPlainWindow> host;
  std::shared_ptr<RecordingWindow> ctrl;
};

TEST_F(EncryptBaseWindowTest, AFreshWindowHasItsFixedGeometry) {
  auto window = ctrl->window();
  EXPECT_EQ(window->frame().size, (NSSize{600, 500}));
  EXPECT_EQ(window->styleMask() & (NSWindowStyleMaskResizable | NSWindowStyleMaskMiniaturizable), 0u);
  EXPECT_NE(window->styleMask() & NSWindowStyleMaskClosable, 0u);
  EXPECT_TRUE(window->responseESC());
  EXPECT_FALSE(window->generatesWidgets());
  EXPECT_TRUE(window->contentView()->isFlipped());
  EXPECT_EQ(window->delegate().get(), static_cast<NSWindowDelegate*>(ctrl.get()));

  auto scroll = ctrl->scrollView();
  EXPECT_EQ(scroll->frame(), (NSRect{{0, 0}, {600, 430}}));
  EXPECT_EQ(scroll->type(), 6);
  EXPECT_TRUE(scroll->hasVerticalScroller() && scroll->autohidesScrollers());
  EXPECT_FALSE(scroll->hasHorizontalScroller());
  EXPECT_EQ(scroll->scrollerStyle(), NSScrollerStyleOverlay);
  EXPECT_EQ(scroll->verticalScrollerControlSize(), NSControlSizeMini);
  EXPECT_EQ(scroll->horizontalScrollElasticity(), NSScrollElasticityNone);
  EXPECT_EQ(scroll->focusRingType(), NSFocusRingTypeExterior);
  EXPECT_EQ(scroll->documentView(), ctrl->scrollContentView());
  EXPECT_TRUE(ctrl->scrollContentView()->isFlipped());

  EXPECT_EQ(ctrl->bottomView()->frame(), (NSRect{{0, 430}, {600, 70}}));
  EXPECT_TRUE(ctrl->bottomView()->currentButtons().empty());
  EXPECT_EQ(ctrl->topView()->titleLabel()->stringValue(), "LN_Devices_Activity_506188");
  auto list = ctrl->infoContentView()->frame();
  EXPECT_EQ(list.minX(), 40);
  EXPECT_EQ(list.width(), 520);
  EXPECT_EQ(list.minY(), ctrl->topView()->frame().maxY() + 16);
  EXPECT_EQ(list.maxY(), ctrl->scrollContentView()->frame().maxY());
}

TEST_F(EncryptBaseWindowTest, TheDocumentIsNeverShorterThanTheScrollArea) {
  auto height = [&] { return ctrl->scrollContentView()->frame().size.height; };
  auto expected = [&] {
    return std::max(ctrl->topView()->calculateTotalHeight() + 16 + ctrl->infoContentView()->calculateTotalHeight(),
                    430.0);
  };
  ctrl->reloadContentList(reviewTree({device("a", true), device("b", true)}));
  EXPECT_EQ(height(), 430);
  std::vector<std::shared_ptr<VLEncryptDevice>> many;
  for (int i = 0; i < 12; ++i) many.push_back(device("d" + std::to_string(i), true));
  ctrl->reloadContentList(reviewTree(many));
  EXPECT_GT(height(), 430);
  EXPECT_EQ(height(), expected());
  EXPECT_EQ(ctrl->scrollContentView()->frame().size.width, 600);
  ctrl->resetScrollHeight();
  EXPECT_EQ(height(), 430);
}

TEST_F(EncryptBaseWindowTest, TheScrollToTheTopWaitsForTheMainQueue) {
  ctrl->scrollView()->scrollToPoint({0, 120});
  ctrl->infoContentView()->showLoadingIndicator(true);
  ctrl->reloadContentList(nullptr);
  EXPECT_TRUE(ctrl->infoContentView()->loadingIndicator()->isHidden());
  EXPECT_EQ(ctrl->scrollView()->documentVisibleRect().origin.y, 120);
  env.runUntilIdle();
  EXPECT_EQ(ctrl->scrollView()->documentVisibleRect().origin, (NSPoint{0, 0}));
  EXPECT_EQ(ctrl->scrollView()->reflectionsForTesting(), 1);
}

TEST_F(EncryptBaseWindowTest, KeyButtonsFollowTheCheckBoxesUnlessHeldBack) {
  auto a = device("a", true), b = device("b", false);
  ctrl->reloadContentList(reviewTree({a, b}));
  ctrl->bottomView()->showAllButtons();
  tick(b, false);
  EXPECT_FALSE(keyButtonsEnabled(true) || keyButtonsEnabled(false));
  tick(b, true);  // the last unticked one
  EXPECT_TRUE(keyButtonsEnabled(true) && keyButtonsEnabled(false));
  EXPECT_TRUE(button(3)->isEnabled());

  ctrl->setDisabledKeyButtons(true);
  tick(a, false);
  EXPECT_TRUE(keyButtonsEnabled(true) && keyButtonsEnabled(false));
  ctrl->updateWindowWithType(VLEncryptWindowTypeNewDevices);  // clears the hold
  EXPECT_FALSE(ctrl->disabledKeyButtons());
  tick(a, false);
  EXPECT_FALSE(keyButtonsEnabled(true) || keyButtonsEnabled(false));

  // A bar without key buttons is left as it is.
  ctrl->bottomView()->showButtonsWithTypes({0, 3});
  tick(a, true);
  EXPECT_FALSE(keyButtonsEnabled(true) || keyButtonsEnabled(false));
  EXPECT_EQ(ctrl->bottomView()->currentButtons().size(), 2u);
}

TEST_F(EncryptBaseWindowTest, TheBarsButtonsReachTheSubclass) {
  present();
  ctrl->bottomView()->showAllButtons();
  button(VLEncryptButtonTypeEnter)->performClick();
  auto panel = ctrl->existingInputKeyViewCtrl();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ctrl->window()->alertView(), panel->view());
  EXPECT_TRUE(panel->isInputKeyMode());
  EXPECT_EQ(panel->loadingIndicator(), nullptr);
  EXPECT_EQ(ctrl->heard, (std::vector<std::string>{"shown input"}));
  EXPECT_TRUE(ctrl->isShowingKeyView());
  EXPECT_FALSE(ctrl->isShowingAddKeyView());

  button(VLEncryptButtonTypeAdd)->performClick();
  EXPECT_FALSE(panel->isInputKeyMode());
  EXPECT_FALSE(panel->loadingIndicator()->isHidden());
  EXPECT_TRUE(panel->keyInputView()->isHidden());
  EXPECT_EQ(ctrl->heard, (std::vector<std::string>{"shown input", "generate", "shown add"}));
  EXPECT_TRUE(ctrl->isShowingAddKeyView());

  button(VLEncryptButtonTypeSave)->performClick();
  EXPECT_EQ(ctrl->heard.back(), "save");
  VLButton stray;
  stray.setTag(7);
  ctrl->onButtonClicked(stray);
  EXPECT_EQ(ctrl->heard.size(), 4u);
  EXPECT_TRUE(ctrl->isShown());
  button(VLEncryptButtonTypeCancel)->performClick();
  EXPECT_FALSE(ctrl->isShown());
}

TEST_F(EncryptBaseWindowTest, IsShowingKeyViewNeedsThePanelInTheSlotOfAShownWindow) {
  EXPECT_FALSE(ctrl->isShowingKeyView());                // never shown...
  EXPECT_EQ(ctrl->existingInputKeyViewCtrl(), nullptr);  // ...and not made by asking
  ctrl->showInputKeyView(true);
  EXPECT_FALSE(ctrl->isShowingKeyView());  // not presented on a host
  present();
  EXPECT_TRUE(ctrl->isShowingKeyView());
  ctrl->showMoreInfoView(device("a", true));
  EXPECT_FALSE(ctrl->isShowingKeyView());  // the more-info panel has the slot
}

TEST_F(EncryptBaseWindowTest, ToastsStayOrGoByKind) {
  present();
  ctrl->showInfoToast("");
  ctrl->showErrorToast("");
  EXPECT_EQ(ctrl->existingInputKeyViewCtrl(), nullptr);
  auto toasts = ctrl->toastCoordinator();
  EXPECT_TRUE(toasts->toasts().empty());
  EXPECT_EQ(toasts->window(), ctrl->window());
  ctrl->showInfoToast("saved");
  ctrl->showErrorToast("failed");
  ASSERT_EQ(toasts->toasts().size(), 2u);
  EXPECT_TRUE(toasts->toasts()[0]->autoDisappear());
  EXPECT_EQ(toasts->toasts()[0]->remainDuration(), 9.0);
  EXPECT_FALSE(toasts->toasts()[1]->autoDisappear());
  env.fastForwardBy(std::chrono::milliseconds(9100));
  ASSERT_EQ(toasts->toasts().size(), 1u);
  EXPECT_EQ(toasts->toasts()[0]->information(), "failed");
  ctrl->close();
  EXPECT_TRUE(toasts->toasts().empty());
}

TEST_F(EncryptBaseWindowTest, TabFromACellFocusesTheFirstEnabledButtonFromTheLeft) {
  present();
  ctrl->bottomView()->showAllButtons();
  ctrl->bottomView()->enableButtons(false, {0});
  ctrl->focusOnButtonWhenTab();
  EXPECT_EQ(ctrl->window()->firstResponder(), button(VLEncryptButtonTypeEnter));
}

TEST_F(EncryptBaseWindowTest, ClosingGivesSaveBackAndLeavesNoKeyBehind) {
  present();
  ctrl->bottomView()->showAllButtons();
  auto save = ctrl->bottomView()->saveButton();
  ctrl->showSaveLoadingIndicator(true);
  EXPECT_EQ(save->title(), "");
  ctrl->showInputKeyView(true);
  auto panel = ctrl->existingInputKeyViewCtrl();
  panel->setBackupKey(kKey);
  ctrl->close();
  EXPECT_FALSE(save->isLoading());
  EXPECT_EQ(save->title(), "Save");
  save->performClick();  // its action is back
  EXPECT_EQ(ctrl->heard.back(), "save");
  EXPECT_EQ(panel->backupKey(), "");
  EXPECT_EQ(ctrl->window()->alertView(), nullptr);
  EXPECT_EQ(host->alertWindow(), nullptr);
  EXPECT_FALSE(ctrl->isShown());
  // A window presented again shows no stale panel.
  present();
  EXPECT_FALSE(ctrl->isShowingKeyView());
}

TEST_F(EncryptBaseWindowTest, EscapeRunsTheSameClose) {
  present();
  ctrl->showInputKeyView(true);
  ctrl->existingInputKeyViewCtrl()->setBackupKey(kKey);
  ctrl->showErrorToast("failed");
  velt_testing::EncryptWindowTestApi(ctrl).escape();
  EXPECT_FALSE(ctrl->isShown());
  EXPECT_EQ(ctrl->existingInputKeyViewCtrl()->backupKey(), "");
  EXPECT_TRUE(ctrl->toastCoordinator()->toasts().empty());
}

TEST_F(EncryptBaseWindowTest, TheKeyPanelsToastShowsOnlyUnderADetailWindow) {
  auto detail = VLEncryptDetailWindowCtrl::create(true);
  auto escrow = VLEncryptBaseWindowCtrl::make<VLEscrowWindowCtrl>();
  for (std::shared_ptr<VLEncryptBaseWindowCtrl> w :
       {std::shared_ptr<VLEncryptBaseWindowCtrl>(detail), std::shared_ptr<VLEncryptBaseWindowCtrl>(escrow)}) {
    w->showInputKeyView(true);
    w->inputKeyViewCtrl()->showInfoToast("copied");
  }
  ASSERT_EQ(detail->toastCoordinator()->toasts().size(), 1u);
  EXPECT_EQ(detail->toastCoordinator()->toasts()[0]->information(), "copied");
  EXPECT_TRUE(escrow->toastCoordinator()->toasts().empty());
  VLEncryptKeyViewCtrl::make()->showInfoToast("nowhere");  // in no slot: nothing
}

}  // namespace
