/*
 * Puts one effects tile at a time through model binding, layout, selection and hovering, and
 * checks what its views, the shared popover and the collection's delegate end up with. Every test
 * starts with a fresh tile and window, but the tile stays off screen until putOnScreen adds its
 * view, and no tip can open before that. The popover manager is shared by all tiles, so show
 * counts are compared with a starting value. Models are plain ones from model(), or LateModel ones
 * that hold their thumbnail callbacks until a test fires them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLHexColor.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/EffectsTileTestApi.h"

namespace {

// A model whose thumbnail arrives when the test says.
class LateModel : public VLVECollectionItemModel {
 public:
  // Stores the callback instead of running it. Each binding of the model to a tile adds one entry,
  // so pending[0] belongs to the first binding and pending[1] to the second.
  void fetchIconCompletion(const IconCompletion& completion) override { pending.push_back(completion); }
  std::vector<IconCompletion> pending;
};

// Plays the collection's delegate: it answers the permission question from a flag and logs the
// changes it is told of, so a test can tell a refused selection from one that went through.
class Selection : public VLContentCollectionViewDelegate {
 public:
  bool collectionViewShouldChangeVLSelect(VLContentCollectionView&, bool, const NSIndexPath&) override {
    ++asked;
    return allow;
  }
  // Only the item part of the index path is kept, so a change at {0, 2} is logged as 2.
  void collectionViewChangeVLSelected(VLContentCollectionView&, bool selected, const NSIndexPath& at) override {
    told.push_back({selected, at.item});
  }
  bool allow = true;
  int asked = 0;
  std::vector<std::pair<bool, std::int64_t>> told;
};

class EffectsTileBaseTest : public VeltModuleTest {
 protected:
  std::shared_ptr<VLVirtualEffectsCollectionViewItem> tile = std::make_shared<VLVirtualEffectsCollectionViewItem>();
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {400, 400}}, NSWindowStyleMaskTitled);
  const std::shared_ptr<VLPopoverManager>& popover = VLPopoverManager::sharedManager();

  // The defaults describe an enabled model with neither tip, for which hovering shows nothing.
  static std::shared_ptr<VLVECollectionItemModel> model(std::string name, bool disabled = false,
                                                        std::string disableTip = "", std::string description = "") {
    auto m = std::make_shared<VLVECollectionItemModel>();
    m->setName(std::move(name));
    m->setShowDisable(disabled);
    m->setDisableTip(std::move(disableTip));
    m->setDescriptionTip(std::move(description));
    return m;
  }
  void putOnScreen() {
    tile->view()->setFrame({{0, 0}, {100, 60}});
    window->contentView()->addSubview(tile->view());
    window->makeKeyAndOrderFront();
  }
};

// The plate and the container sit inside the tile, rounded by their height;
// the hover view follows the plate two points wider.
TEST_F(EffectsTileBaseTest, LaysOutPlateAndContainerAndRoundsThemByHeight) {
  tile->setModel(model("Beach"));
  // Later subviews are drawn in front, so the order matters: the hover view has to lie behind the
  // plate for just its wider rim to show.
  const auto& views = tile->view()->subviews();
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[0], tile->trackingView());
  EXPECT_EQ(views[1], tile->hoverView());
  EXPECT_EQ(views[2], tile->backgroundView());
  EXPECT_EQ(views[3], tile->imageContainerView());
  // The numbers follow from insets of 3 points: 106 x 66 leaves a plate of 100 x 60, and another 3
  // on each side leaves a container of 94 x 54. Radii are a fifth of the height, so the plate gets
  // 60 / 5 = 12, the container 54 / 5 = 10.8, and the hover view the plate's 12 plus 2.
  tile->view()->setFrame({{0, 0}, {106, 66}});
  vl_layoutConstraints(tile->view());
  EXPECT_EQ(tile->trackingView()->frame(), (NSRect{{3, 3}, {100, 60}}));
  EXPECT_EQ(tile->backgroundView()->frame(), (NSRect{{3, 3}, {100, 60}}));
  EXPECT_EQ(tile->imageContainerView()->frame(), (NSRect{{6, 6}, {94, 54}}));
  EXPECT_DOUBLE_EQ(tile->backgroundView()->cornerRadius(), 12);
  EXPECT_DOUBLE_EQ(tile->hoverView()->cornerRadius(), 14);
  EXPECT_DOUBLE_EQ(tile->imageContainerView()->cornerRadius(), 54.0 / 5);
  EXPECT_EQ(tile->backgroundView()->vlBackgroundColor(), NSColor::withToken("vlBackgroundColor"));
}

// Everything shown comes from the model, taken afresh when a tile is reused.
TEST_F(EffectsTileBaseTest, CopiesTheModelIntoItsViews) {
  // The accessibility help of a disabled model is its disable tip even when that is empty. This
  // differs from the hover tip, which falls back to the description.
  struct Case {
    bool disabled;
    const char* disableTip;
    const char* description;
    const char* help;
  } cases[] = {
      {true, "Not now", "Sunny", "Not now"},
      {true, "", "Sunny", ""},  // the help does not fall back
      {false, "Not now", "Sunny", "Sunny"},
  };
  for (const auto& c : cases) {
    auto m = model("Beach", c.disabled, c.disableTip, c.description);
    // The flags are all switched on here so that binding the plain model after the loop can show
    // selection, download mark and image being taken back on the same tile.
    m->setIsSelected(true);
    m->setShowDownload(true);
    m->setShowDownloadError(true);
    m->setShowError(true);
    m->setImage(std::make_shared<NSImage>("thumb", NSSize{112, 63}));
    tile->setModel(m);
    const auto& box = *tile->imageContainerView();
    EXPECT_TRUE(tile->isVLSelected());
    EXPECT_EQ(box.image(), m->image());
    EXPECT_TRUE(box.showDownload() && box.showDownloadError() && box.showError());
    EXPECT_EQ(box.showDisable(), c.disabled);
    EXPECT_EQ(box.toolTip(), "Beach");
    EXPECT_EQ(tile->view()->accessibilityHelp(), c.help) << c.disableTip;
    EXPECT_EQ(tile->view()->accessibilityRoleDescription(), "");
  }
  tile->setModel(model("Plain"));
  EXPECT_FALSE(tile->isVLSelected());
  EXPECT_FALSE(tile->imageContainerView()->showDownload());
  EXPECT_EQ(tile->imageContainerView()->image(), nullptr);
}

// The ring is nothing but the border of the background plate, so deselecting has to bring back
// both the zero width and the clear colour.
TEST_F(EffectsTileBaseTest, DrawsTheRingWhileSelected) {
  tile->setModel(model("Beach"));
  tile->setVLSelected(true);
  EXPECT_EQ(tile->backgroundView()->borderWidth(), 2);
  EXPECT_EQ(tile->backgroundView()->borderColor(), VLHexColor(0x0E71EB, 0x4F9AF7));
  tile->setVLSelected(false);
  EXPECT_EQ(tile->backgroundView()->borderWidth(), 0);
  EXPECT_EQ(tile->backgroundView()->borderColor(), NSColor::clearColor());
}

// A reused tile keeps a late thumbnail of its earlier model off; a
// thumbnail for a released tile goes nowhere.
TEST_F(EffectsTileBaseTest, TakesOnlyTheThumbnailOfTheModelItShows) {
  auto a = std::make_shared<LateModel>();
  auto b = std::make_shared<LateModel>();
  tile->setModel(a);
  tile->setModel(b);
  // Both images have the same name and size on purpose: the comparisons below are by pointer, so
  // only the right object passes.
  auto imageA = std::make_shared<NSImage>("thumb", NSSize{112, 63}),
       imageB = std::make_shared<NSImage>("thumb", NSSize{112, 63});
  // B's thumbnail comes first and A's after it. A tile that took whatever arrived last would now
  // show A's image under B's model.
  b->pending.at(0)(imageB);
  a->pending.at(0)(imageA);
  EXPECT_EQ(tile->imageContainerView()->image(), imageB);
  tile->setModel(a);  // the same object asked again is the tile's model again
  a->pending.at(1)(imageA);
  EXPECT_EQ(tile->imageContainerView()->image(), imageA);
  tile->setModel(b);
  // The callback fired next outlives the tile, so it must cope with the tile being gone.
  tile.reset();
  b->pending.at(1)(imageB);
  // The model owns the callback and the callback owns the model, so without these two calls
  // neither model would ever be freed.
  a->pending.clear();  // each block holds its model
  b->pending.clear();
}

// The hover tip: the disable tip of a disabled model, else its description;
// one popover however often the pointer comes back; leaving closes only the
// tile's own.
TEST_F(EffectsTileBaseTest, HoverShowsOneTipAndLeavingClosesOnlyItsOwn) {
  struct Case {
    bool disabled;
    const char* disableTip;
    const char* description;
    const char* shown;  // "" for none
  } cases[] = {
      {true, "Not now", "Sunny", "Not now"},
      {true, "", "Sunny", "Sunny"},
      {false, "Not now", "Sunny", "Sunny"},
      {false, "Not now", "", ""},
  };
  putOnScreen();
  for (const auto& c : cases) {
    tile->setModel(model("Beach", c.disabled, c.disableTip, c.description));
    // The popover's count keeps growing from case to case, so each case measures from here.
    int before = popover->showCountForTesting();
    // Enter, leave and enter again open the tip twice. The fourth call finds the tip already up
    // and must add nothing, hence before + 2 and not before + 3.
    velt_testing::EffectsTileTestApi(tile).hover(true);
    velt_testing::EffectsTileTestApi::pointerAway();
    velt_testing::EffectsTileTestApi(tile).hover(true);
    tile->setVLHovered(true);  // again, while up
    if (*c.shown) {
      EXPECT_EQ(popover->showCountForTesting(), before + 2) << c.shown;
      EXPECT_TRUE(popover->shown());
      EXPECT_EQ(popover->content(), c.shown);
      EXPECT_EQ(popover->view(), tile->view());
      EXPECT_EQ(popover->preferredEdge(), 1);
      // The tile remembers the session it opened, which is how it can tell its own tip from a
      // popover that something else has put up since.
      EXPECT_EQ(tile->tipID(), popover->sessionID());
    } else {
      EXPECT_EQ(popover->showCountForTesting(), before);
      EXPECT_FALSE(tile->tipID());
    }
    velt_testing::EffectsTileTestApi::pointerAway();
    EXPECT_FALSE(popover->shown());
    EXPECT_FALSE(tile->tipID());
  }
  tile->setModel(model("Beach", false, "", "Sunny"));
  velt_testing::EffectsTileTestApi(tile).hover(true);
  // Other content takes over the popover while the tile still counts as hovered. Leaving must then
  // make the tile forget its session without closing what is now shown.
  popover->showContent("another", NSRect{}, window->contentView(), 0);
  velt_testing::EffectsTileTestApi::pointerAway();
  EXPECT_TRUE(popover->shown());
  EXPECT_EQ(popover->content(), "another");
  EXPECT_FALSE(tile->tipID());
}

TEST_F(EffectsTileBaseTest, ShowsNoTipOffScreenAndClosesItsTipOnDisappearing) {
  tile->setModel(model("Beach", false, "", "Sunny"));
  // The tile is set hovered off screen, then again once on screen. The second call has to open the
  // tip although the value is already true, so the setter can't skip repeated values.
  tile->setVLHovered(true);
  EXPECT_FALSE(popover->shown());
  putOnScreen();
  tile->setVLHovered(true);
  ASSERT_TRUE(popover->shown());
  // The tip must close here without the pointer ever leaving, or it would stay up beside a view
  // that is gone.
  tile->viewWillDisappear();
  EXPECT_FALSE(popover->shown());
  EXPECT_FALSE(tile->tipID());
}

// The Starling item: selection goes through the collection's delegate,
// which may refuse; the position rebuilds the description; focus reports
// of a subview redraw the item.
TEST_F(EffectsTileBaseTest, ContentItemAsksItsCollectionAndRedraws) {
  auto list = std::make_shared<VLContentCollectionView>();
  auto selection = std::make_shared<Selection>();
  list->setVlDelegate(selection);
  // Gives the tile its collection and index path. An item without them refuses the checked
  // selection, as the unplaced item further down shows.
  tile->setPlace(list, {0, 2});
  tile->setModel(model("Beach"));
  selection->allow = false;
  // A refusal returns false, leaves the tile unselected and sends the delegate no change report.
  EXPECT_FALSE(tile->setVLSelectedWithSelectableCheck(true));
  EXPECT_FALSE(tile->isVLSelected());
  EXPECT_TRUE(selection->told.empty());
  selection->allow = true;
  EXPECT_TRUE(tile->setVLSelectedWithSelectableCheck(true));
  EXPECT_TRUE(tile->isVLSelected());
  EXPECT_EQ(tile->backgroundView()->borderWidth(), 2);
  EXPECT_EQ(selection->told, (std::vector<std::pair<bool, std::int64_t>>{{true, 2}}));
  EXPECT_FALSE(std::make_shared<VLVirtualEffectsCollectionViewItem>()->setVLSelectedWithSelectableCheck(true));

  tile->setVlAccessibilityValue("Backgrounds, Beach");
  tile->setVlAccessibilityPosition("3 of 12");
  EXPECT_TRUE(tile->view()->isAccessibilityElement());
  EXPECT_EQ(tile->view()->accessibilityLabel(), "Backgrounds, Beach");
  EXPECT_EQ(tile->accessibilityValueDescription(), "3 of 12");

  EXPECT_TRUE(tile->supportHoverEffect());
  velt_testing::EffectsTileTestApi(tile).hover(true);
  EXPECT_TRUE(tile->isVLHovered());
  EXPECT_FALSE(tile->hoverView()->isHidden());
  // The pointer moves straight to a second tile with no step away in between. The first must still
  // lose its hover, or two tiles would look hovered at once.
  auto other = std::make_shared<VLVirtualEffectsCollectionViewItem>();
  velt_testing::EffectsTileTestApi(other).hover(true);
  EXPECT_FALSE(tile->isVLHovered());
  EXPECT_TRUE(tile->hoverView()->isHidden());
  EXPECT_TRUE(other->isVLHovered());
}

}  // namespace
