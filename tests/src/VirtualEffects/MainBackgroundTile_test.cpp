/*
 * Tests how a background tile asks before deleting and how it explains a background that can't be
 * shown. A click on the close button reads the ask flag from the simulated settings service; the
 * tile then either tells its delegate to delete or puts up a panel. The test answers that panel
 * through EffectsTileTestApi. Results are read from the recording delegate, the service's call log
 * and the shared popover. The flag lives in the service, so it outlasts a single tile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/VLPlainWindow.h"
#include "TileDoubles.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "ps/Controls.h"
#include "testing/Effects/EffectsTileTestApi.h"

namespace {

// Records the models it is asked to delete, in order, and removes nothing, so a tile can be
// clicked again after a deletion.
class Deleter : public VLSTVirtualEffectsCollectionViewVBItemDelegate {
 public:
  void deleteVBItemWithModel(const VLVirtualEffectsCollectionViewItem::ItemModel& model) override {
    deleted.push_back(model);
  }
  std::vector<VLVirtualEffectsCollectionViewItem::ItemModel> deleted;
};

// The main process's tile over a manager the test answers; the ask flag is
// the simulated settings service's.
class Tile : public VLSTVirtualEffectsCollectionViewVBItem {
 public:
  std::shared_ptr<FakeTileManager> fake = std::make_shared<FakeTileManager>();

 protected:
  // Hands the tile the test's own manager, so what it learns from a manager is under the test's
  // control.
  std::shared_ptr<IVLVirtualEffectsMgrBase> manager() override { return fake; }
};

class MainBackgroundTileTest : public EffectsTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EffectsTest::SetUp());
    window->makeKeyAndOrderFront();
  }
  // Tiles made here share one delegate and one window, so deletions from several tiles add up in
  // the same list.
  std::shared_ptr<Tile> tileOnScreen() {
    auto tile = std::make_shared<Tile>();
    tile->setDelegate(deleter);
    window->contentView()->addSubview(tile->view());
    tile->view()->setFrame({{0, 0}, {112, 63}});
    return tile;
  }
  static std::shared_ptr<FakeVBModel> background(std::string name) {
    auto m = std::make_shared<FakeVBModel>(2, name, "/backgrounds/" + name + ".jpg");
    m->setCanDelete(true);
    return m;
  }
  // Matches at the start of an entry, so counting "NeedConfirmDeleteVB" does not pick up
  // "SetNeedConfirmDeleteVB".
  static int count(const std::string& prefix) {
    auto events = ps_controls::events();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
  }
  // The panel is null until the tile first asks and stays around after it closes, so both its
  // presence and its visibility are tested.
  static bool shown(const Tile& tile) { return tile.removeVbAlertPanel() && tile.removeVbAlertPanel()->isVisible(); }

  std::shared_ptr<Deleter> deleter = std::make_shared<Deleter>();
  std::shared_ptr<VLPlainWindow> window =
      VLPlainWindow::initWithContentRect({{0, 0}, {400, 300}}, false, false, false, false);
};

// The flag is read on every click from scene 1; Delete stores the box's
// answer there, and the answer holds for the next tile too. Cancel and
// Escape store nothing.
TEST_F(MainBackgroundTileTest, TheServiceKeepsOneAskFlagForEveryTile) {
  auto tile = tileOnScreen();
  EXPECT_TRUE(std::dynamic_pointer_cast<VLSTVirtualEffectsButton>(tile->closeButton()));
  tile->setModel(background("Sea"));
  tile->closeButton()->performClick();
  ASSERT_TRUE(shown(*tile));
  EXPECT_EQ(window->alertWindow(), tile->removeVbAlertPanel());
  // The box is ticked before Cancel to show that the tick alone stores nothing.
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).tick());
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).answer("Cancel"));
  tile->closeButton()->performClick();
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).escape());
  // One read for each of the two clicks so far: the answer is not remembered by the tile.
  EXPECT_EQ(count("NeedConfirmDeleteVB 1 0"), 2);
  EXPECT_EQ(count("SetNeedConfirmDeleteVB"), 0);
  EXPECT_TRUE(deleter->deleted.empty());

  // Delete with the box off keeps asking.
  tile->closeButton()->performClick();
  // The tick made before Cancel is still in the box, so this second one clears it.
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).tick());  // untick
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).answer("Delete"));
  // The stored flag is the reverse of the box: box off stores 1, keep asking; box on stores 0.
  EXPECT_EQ(ps_controls::events().back(), "SetNeedConfirmDeleteVB 1 1");
  EXPECT_EQ(deleter->deleted.size(), 1u);
  tile->closeButton()->performClick();
  ASSERT_TRUE(shown(*tile));

  // Delete with the box on: neither this tile nor the next asks again.
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).tick());
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).answer("Delete"));
  EXPECT_EQ(ps_controls::events().back(), "SetNeedConfirmDeleteVB 1 0");
  // The -1 is the fallback for a missing answer, so 0 shows that the flag really was stored.
  EXPECT_EQ(ps_controls::answer("NeedConfirmDeleteVB 1", -1), 0);
  auto next = tileOnScreen();
  next->setModel(background("Sky"));
  next->closeButton()->performClick();
  EXPECT_FALSE(next->removeVbAlertPanel());
  // Two confirmed deletions from the first tile and one unasked from the second.
  ASSERT_EQ(deleter->deleted.size(), 3u);
  EXPECT_EQ(deleter->deleted.back(), next->model());
  // Four clicks on the first tile and one on the second.
  EXPECT_EQ(count("NeedConfirmDeleteVB 1 0"), 5);  // once a click
}

// The service's first answer decides; scene 3 shows its own window.
TEST_F(MainBackgroundTileTest, TheFirstAnswerIsTheServicesAndAHostPageGetsItsOwnWindow) {
  // With the flag at 0 from the start, the very first click deletes without a panel.
  ps_controls::setAnswer("NeedConfirmDeleteVB", 0);
  auto tile = tileOnScreen();
  tile->setModel(background("Sea"));
  tile->closeButton()->performClick();
  EXPECT_EQ(deleter->deleted.size(), 1u);

  ps_controls::setAnswer("NeedConfirmDeleteVB", 1);
  tile->setScene(VLVirtualEffectsCollectionViewVBItem::kHostPageScene);
  tile->closeButton()->performClick();
  ASSERT_TRUE(shown(*tile));
  // In this scene the panel is not attached to the tile's window but stands alone, centred and
  // key.
  EXPECT_FALSE(window->alertWindow());
  EXPECT_TRUE(tile->removeVbAlertPanel()->isKeyWindow());
  EXPECT_TRUE(tile->removeVbAlertPanel()->isCentered());
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).escape());
  EXPECT_FALSE(shown(*tile));
}

// Without the service's context the button does nothing, and a confirmed
// Delete removes but stores no answer.
TEST_F(MainBackgroundTileTest, WithoutAContextNothingIsAskedOrStored) {
  auto tile = tileOnScreen();
  tile->setModel(background("Sea"));
  tile->closeButton()->performClick();
  ASSERT_TRUE(shown(*tile));
  // The context goes away while the panel is already up, which separates the deletion from the
  // storing of the flag.
  ps_controls::setInterfaceAvailable("IPSContext", false);
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).tick());
  ASSERT_TRUE(velt_testing::EffectsTileTestApi(tile).answer("Delete"));
  EXPECT_EQ(deleter->deleted.size(), 1u);
  EXPECT_EQ(count("SetNeedConfirmDeleteVB"), 0);
  // This click finds no context to ask, so no panel appears and the count of deletions stays at 1.
  tile->closeButton()->performClick();
  EXPECT_FALSE(shown(*tile));
  EXPECT_EQ(deleter->deleted.size(), 1u);
}

// A background the keying mode cannot show explains itself with its link
// and lingers after the pointer leaves.
TEST_F(MainBackgroundTileTest, UnsupportedTipInTheMainCopy) {
  const auto& popover = VLPopoverManager::sharedManager();
  auto tile = tileOnScreen();
  auto sea = background("Sea");
  sea->setDescriptionTip("Waves");
  // Set before setModel(), and it takes the place of the description tip "Waves" in the popover.
  sea->unsupported = "Needs a green screen";
  tile->setModel(sea);
  velt_testing::EffectsTileTestApi(tile).hover(true);
  ASSERT_TRUE(popover->shown());
  // The text ends in a space, which parts it from the link that follows.
  EXPECT_EQ(popover->content(), "Needs a green screen ");
  EXPECT_EQ(popover->link(), "https://support.example/requirements");
  // The tile keeps the session of the popover it opened, which ties the tip on screen to this
  // tile.
  EXPECT_EQ(tile->tipID(), popover->sessionID());
  velt_testing::EffectsTileTestApi::pointerAway();
  EXPECT_TRUE(popover->shown());
  // Simulated time: the tip survives the pointer leaving and is gone within one second.
  env.fastForwardBySeconds(1);
  EXPECT_FALSE(popover->shown());
}

}  // namespace
