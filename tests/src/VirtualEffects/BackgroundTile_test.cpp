#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Egret/Controls.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/Controls.h"
#include "Starling/VLPlainWindow.h"
#include "TileDoubles.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/EffectsTileTestApi.h"

namespace {

class Deleter : public VLVirtualEffectsCollectionViewVBItemDelegate {
 public:
  void deleteVBItemWithModel(const VLVirtualEffectsCollectionViewItem::ItemModel& model) override {
    deleted.push_back(model);
  }
  std::vector<VLVirtualEffectsCollectionViewItem::ItemModel> deleted;
};

// The meeting's tile over a manager the test answers.
class Tile : public VLVirtualEffectsCollectionViewVBItem {
 public:
  std::shared_ptr<FakeTileManager> fake = std::make_shared<FakeTileManager>();

 protected:
  std::shared_ptr<IVLVirtualEffectsMgrBase> manager() override { return fake; }
};

class BackgroundTileTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    egret_controls::setMeetingPresent(true);
    tile->setDelegate(deleter);
    window->contentView()->addSubview(tile->view());
    tile->view()->setFrame({{0, 0}, {112, 63}});
    window->makeKeyAndOrderFront();
  }
  std::shared_ptr<FakeVBModel> background(std::string name, bool video = false, bool deletable = true) {
    auto m = std::make_shared<FakeVBModel>(video ? 3 : 2, std::move(name), "/backgrounds/" + name + ".jpg");
    m->setCanDelete(deletable);
    m->setShowIcon(video);
    return m;
  }
  std::shared_ptr<VLAlertPanel> alert() const { return tile->removeVbAlertPanel(); }
  velt_testing::EffectsTileTestApi user() const { return velt_testing::EffectsTileTestApi(tile); }
  bool alertShown() const { return alert() && alert()->isVisible(); }
  static void setAsk(int ask) { egret_controls::setAnswer("NeedConfirmDeleteVB", ask); }
  static int written() {
    auto calls = egret_controls::calls();
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("SetNeedConfirmDeleteVB", 0) == 0; }));
  }

  std::shared_ptr<Tile> tile = std::make_shared<Tile>();
  std::shared_ptr<Deleter> deleter = std::make_shared<Deleter>();
  std::shared_ptr<VLPlainWindow> window =
      VLPlainWindow::initWithContentRect({{0, 0}, {400, 300}}, false, false, false, false);
  const std::shared_ptr<VLPopoverManager>& popover = VLPopoverManager::sharedManager();
};

// The badge follows the model; the remove button shows for a deletable
// background while hovered or while it has the keyboard.
TEST_F(BackgroundTileTest, BadgeAndRemoveButtonFollowModelHoverAndFocus) {
  tile->setModel(background("Sea", true));
  EXPECT_FALSE(tile->videoImageView()->isHidden());
  tile->setModel(background("Sky"));
  EXPECT_TRUE(tile->videoImageView()->isHidden());
  EXPECT_EQ(tile->videoImageView()->image()->name(), "NewUI_VBVideo");
  EXPECT_EQ(tile->closeButton()->accessibilityLabel(), "Delete");

  struct Case {
    bool deletable, hovered, focused, shown;
  } cases[] = {
      {true, false, false, false}, {true, true, false, true},   {true, false, true, true},
      {false, true, false, false}, {false, false, true, false},
  };
  for (const auto& c : cases) {
    tile->setModel(background("Sky", false, c.deletable));
    window->makeFirstResponder(c.focused ? std::static_pointer_cast<NSResponder>(tile->closeButton()) : nullptr);
    user().hover(c.hovered);
    env.runUntilIdle();
    EXPECT_EQ(!tile->closeButton()->isHidden(), c.shown) << c.deletable << c.hovered << c.focused;
  }
  // Focus keeps it up after the pointer leaves; losing focus drops it.
  tile->setModel(background("Sky"));
  user().hover(true);
  window->makeFirstResponder(tile->closeButton());
  velt_testing::EffectsTileTestApi::pointerAway();
  EXPECT_FALSE(tile->closeButton()->isHidden());
  window->makeFirstResponder(nullptr);
  env.runUntilIdle();
  EXPECT_TRUE(tile->closeButton()->isHidden());
}

// Space and Return click the focused button; other keys pass.
TEST_F(BackgroundTileTest, SpaceAndReturnClickTheFocusedButton) {
  setAsk(0);
  auto sea = background("Sea");
  tile->setModel(sea);
  window->makeFirstResponder(tile->closeButton());
  window->sendKeyDown(0);  // "a"
  EXPECT_TRUE(deleter->deleted.empty());
  window->sendKeyDown(VLVirtualEffectsCollectionViewVBItem::kSpaceKey);
  window->sendKeyDown(VLVirtualEffectsCollectionViewVBItem::kReturnKey);
  EXPECT_EQ(deleter->deleted.size(), 2u);
}

// With the flag off a click removes at once; a background without a file,
// immersive view or a missing delegate stop the removal; no interface, no
// click.
TEST_F(BackgroundTileTest, RemovingWithoutAskingAndWhatStopsIt) {
  setAsk(0);
  tile->setModel(background("Sea"));
  tile->closeButton()->performClick();
  EXPECT_FALSE(alert());
  ASSERT_EQ(deleter->deleted.size(), 1u);
  EXPECT_EQ(deleter->deleted[0], tile->model());

  auto noFile = std::make_shared<FakeVBModel>(2, "Gone");
  tile->setModel(noFile);
  tile->closeButton()->performClick();
  tile->setModel(background("Sea"));
  tile->fake->immersive = true;
  tile->closeButton()->performClick();
  tile->fake->immersive = false;
  tile->setDelegate({});
  tile->closeButton()->performClick();
  EXPECT_EQ(deleter->deleted.size(), 1u);

  tile->setDelegate(deleter);
  egret_controls::setMeetingPresent(false);
  setAsk(1);
  tile->closeButton()->performClick();
  EXPECT_FALSE(alert());
  EXPECT_EQ(deleter->deleted.size(), 1u);
}

// The confirmation names the background, deletes the one it was shown for,
// and on Delete stores the box's answer; Cancel and Escape store nothing and
// leave the box as it was.
TEST_F(BackgroundTileTest, ConfirmationDeletesItsModelAndStoresTheBoxOnDeleteOnly) {
  setAsk(1);
  auto sea = background("Sea");
  tile->setModel(sea);
  tile->closeButton()->performClick();
  ASSERT_TRUE(alertShown());
  EXPECT_EQ(alert()->messageText(), "LN_VBDeletItem_163539");  // the table's text has no placeholder
  EXPECT_EQ(window->alertWindow(), alert());
  EXPECT_EQ(alert()->hostWindow(), window);
  EXPECT_EQ(alert()->minSize(), (NSSize{500, 150}));
  EXPECT_EQ(std::dynamic_pointer_cast<VLButton>(alert()->defaultButton())->colorStyle(), 3);

  ASSERT_TRUE(user().tick());
  ASSERT_TRUE(user().answer("Cancel"));
  EXPECT_FALSE(alertShown());
  EXPECT_EQ(written(), 0);
  EXPECT_TRUE(deleter->deleted.empty());

  tile->closeButton()->performClick();
  EXPECT_EQ(alert()->checkBox()->state(), NSControlStateValueOn);  // kept from before
  ASSERT_TRUE(user().escape());
  EXPECT_FALSE(alertShown());
  EXPECT_EQ(written(), 0);

  tile->closeButton()->performClick();
  tile->setModel(background("Sky"));  // reused meanwhile
  ASSERT_TRUE(user().answer("Delete"));
  EXPECT_FALSE(alertShown());
  ASSERT_EQ(deleter->deleted.size(), 1u);
  EXPECT_EQ(deleter->deleted[0], sea);
  EXPECT_EQ(egret_controls::calls().back(), "SetNeedConfirmDeleteVB 0");

  // Asking no more, the next click removes at once.
  tile->closeButton()->performClick();
  EXPECT_FALSE(alertShown());
  EXPECT_EQ(deleter->deleted.size(), 2u);
}

TEST_F(BackgroundTileTest, TheMessageNamesTheBackground) {
  starling_controls::loadStringTable({{"LN_VBDeletItem_163539", "Delete %@?"}});
  tile->setModel(background("Sea"));
  tile->closeButton()->performClick();
  ASSERT_TRUE(alertShown());
  EXPECT_EQ(alert()->messageText(), "Delete Sea?");
  ASSERT_TRUE(user().answer("Cancel"));
  tile->setModel(background("Sky"));
  tile->closeButton()->performClick();
  EXPECT_EQ(alert()->messageText(), "Delete Sky?");
}

// On a page the host made the confirmation is its own window; Escape, the
// page leaving and the tile going close it.
TEST_F(BackgroundTileTest, OnAHostPageTheConfirmationIsItsOwnWindow) {
  tile->setScene(VLVirtualEffectsCollectionViewVBItem::kHostPageScene);
  tile->setModel(background("Sea"));
  tile->closeButton()->performClick();
  ASSERT_TRUE(alertShown());
  EXPECT_FALSE(window->alertWindow());
  EXPECT_TRUE(alert()->isKeyWindow());
  EXPECT_TRUE(alert()->isCentered());
  EXPECT_GT(alert()->relayoutCount(), 0);
  ASSERT_TRUE(user().escape());
  EXPECT_FALSE(alertShown());

  tile->closeButton()->performClick();
  tile->viewWillDisappear();
  EXPECT_FALSE(alertShown());

  tile->closeButton()->performClick();
  auto panel = alert();
  tile.reset();
  EXPECT_FALSE(panel->isVisible());
}

// A background this machine cannot use explains itself instead of the
// description tip; its tip lingers after the pointer leaves, other tips go
// at once, and no second popover opens while it is up.
TEST_F(BackgroundTileTest, UnsupportedTipLingersAndShowsOnce) {
  auto sea = background("Sea", true);
  sea->setDescriptionTip("Waves");
  sea->unsupported = "Needs a newer machine";
  tile->setModel(sea);
  user().hover(true);
  ASSERT_TRUE(popover->shown());
  EXPECT_EQ(popover->content(), "Needs a newer machine ");
  EXPECT_EQ(popover->link(), "https://support.example/requirements");
  EXPECT_TRUE(popover->becomeKey());
  EXPECT_EQ(popover->preferredEdge(), 1);
  EXPECT_EQ(tile->tipID(), "Needs a newer machine ");
  tile->setVLHovered(true);
  EXPECT_EQ(popover->showCountForTesting(), 1);

  velt_testing::EffectsTileTestApi::pointerAway();
  EXPECT_TRUE(popover->shown());
  EXPECT_FALSE(tile->tipID());
  env.fastForwardBySeconds(0.2);
  EXPECT_TRUE(popover->shown());
  env.fastForwardBySeconds(0.2);
  EXPECT_FALSE(popover->shown());

  // Another popover shown during the delay stays.
  user().hover(true);
  velt_testing::EffectsTileTestApi::pointerAway();
  popover->showContent("elsewhere", NSRect{}, window->contentView(), 0);
  env.fastForwardBySeconds(1);
  EXPECT_TRUE(popover->shown());
  popover->close();

  sea->unsupported.clear();
  user().hover(true);
  EXPECT_EQ(popover->content(), "Waves");
  velt_testing::EffectsTileTestApi::pointerAway();
  EXPECT_FALSE(popover->shown());
}

}  // namespace
