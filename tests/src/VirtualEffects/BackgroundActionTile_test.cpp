/*
 * Checks how a background tile turns its model and its manager's flags into looks, accessibility
 * text and role, hover popovers and selection requests. Tile subclasses swap in a fake manager; a
 * test sets that manager's flags, then calls setModel, and reads the result from the tile's views.
 * Gradient layers are read after display(), and the accessibility position is set after the model.
 * Reuse matters throughout, so several tests give one tile a series of models and look for
 * leftovers. The last test repeats the main checks on a second tile class with its own view types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSAccessibility.h"
#include "AppKit/NSWindow.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLHexColor.h"
#include "TileDoubles.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/EffectsTileTestApi.h"

namespace {

// Model types as the tile tells them apart: Create alone gets the gradient, and Add alone can
// become a menu button.
constexpr std::int64_t kNone = 0, kBlur = 1, kAdd = 4, kCreate = 5;

// Overriding manager() is the seam: the tile asks it for the video flags, and the test changes
// them through the public pointer.
class Tile : public VLVECollectionViewVBActionItem {
 public:
  std::shared_ptr<FakeTileManager> fake = std::make_shared<FakeTileManager>();

 protected:
  std::shared_ptr<IVLVirtualEffectsMgrBase> manager() override { return fake; }
};

// Records each request and refuses it, so a test can tell asking for a selection from being
// selected.
class Selection : public VLContentCollectionViewDelegate {
 public:
  bool collectionViewShouldChangeVLSelect(VLContentCollectionView&, bool select, const NSIndexPath&) override {
    asked.push_back(select);
    return false;
  }
  std::vector<bool> asked;
};

class BackgroundActionTileTest : public VeltModuleTest {
 protected:
  std::shared_ptr<FakeVBModel> action(std::int64_t type, std::string name = "Add", bool disabled = false) {
    auto m = std::make_shared<FakeVBModel>(type, std::move(name));
    m->setShowDisable(disabled);
    return m;
  }
  // The frame comes before the constraint pass, which needs its size to place the subviews that
  // hit testing then looks for.
  void putOnScreen() {
    tile->view()->setFrame({{20, 10}, {112, 63}});
    window->contentView()->addSubview(tile->view());
    vl_layoutConstraints(tile->view());
    window->makeKeyAndOrderFront();
  }
  std::shared_ptr<Tile> tile = std::make_shared<Tile>();
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {400, 300}}, NSWindowStyleMaskTitled);
};

// Create: the gradient fill and border, no grey border; the others the
// grey border in each appearance and no gradient. A reused tile follows.
TEST_F(BackgroundActionTileTest, CreateHasTheGradientAndTheOthersTheGreyBorder) {
  // One tile takes all five models in turn. Create comes first and last, so the gradient is
  // checked on a new tile and again after the grey looks have removed it.
  for (auto type : {kCreate, kNone, kBlur, kAdd, kCreate}) {
    tile->setModel(action(type));
    const auto& box = *tile->containerView();
    auto& gradient = *tile->gradientView();
    // Draws first, so that the layers read below belong to the current model and not to the one
    // before.
    gradient.display();
    if (type == kCreate) {
      EXPECT_FALSE(box.borderColor());
      EXPECT_EQ(box.borderWidth(), 0);
      EXPECT_FALSE(gradient.isHidden());
      ASSERT_TRUE(gradient.fillLayer() && gradient.borderLayer());
      // The fill uses the border's three colours at 0.2 alpha, so the outline stands out against a
      // pale wash of the same hues.
      EXPECT_EQ(gradient.fillLayer()->colors,
                (std::vector<NSColor>{VLHexColorWithAlpha(0x7AB1F4, 0x7AB1F4, 0.2, 0.2),
                                      VLHexColorWithAlpha(0x5995F6, 0x5995F6, 0.2, 0.2),
                                      VLHexColorWithAlpha(0x7F6CF8, 0x7F6CF8, 0.2, 0.2)}));
      EXPECT_EQ(gradient.borderLayer()->colors,
                (std::vector<NSColor>{VLHexColor(0x7AB1F4, 0x7AB1F4), VLHexColor(0x5995F6, 0x5995F6),
                                      VLHexColor(0x7F6CF8, 0x7F6CF8)}));
      EXPECT_EQ(gradient.fillLayer()->locations, (std::vector<double>{0, 0.27, 0.75}));
      EXPECT_EQ(gradient.fillLayer()->startPoint, (NSPoint{0.12, 0.17}));
      EXPECT_EQ(gradient.borderLayer()->endPoint, (NSPoint{0.88, 0.83}));
      EXPECT_EQ(gradient.borderLineWidth(), 1);
    } else {
      // The first colour goes with the first alpha and the second with the second: grey at full
      // strength, white at 0.34.
      EXPECT_EQ(box.borderColor(), VLHexColorWithAlpha(0x939BA4, 0xFFFFFF, 1.0, 0.34)) << type;
      EXPECT_EQ(box.borderWidth(), 1);
      EXPECT_TRUE(gradient.isHidden());
      // Hiding the view is not enough; a reused tile must drop both layers too.
      EXPECT_FALSE(gradient.fillLayer() || gradient.borderLayer());
    }
    // From here on the checks hold for each type, whichever branch ran above.
    EXPECT_EQ(box.cornerRadius(), 10);
    EXPECT_EQ(box.vlBackgroundColor(), NSColor::withToken("vlBackgroundColor"));
    EXPECT_EQ(tile->titleLabel()->stringValue(), "Add");
    EXPECT_EQ(tile->titleLabel()->alignment(), 1);
    EXPECT_EQ(tile->view()->toolTip(), "Add");
  }
}

// Add and Create read as buttons labelled with their position; None and
// Blur keep the base description. The view model sets the position last.
TEST_F(BackgroundActionTileTest, AddAndCreateReadTheirPosition) {
  // An empty position adds no comma, so Create reads just "Add", the model's name. For None the
  // label also stays "Add", but "1 of 12" must turn up in the value description instead.
  struct Case {
    std::int64_t type;
    const char* position;
    const char* label;
  } cases[] = {
      {kAdd, "3 of 12", "Add, 3 of 12"},
      {kCreate, "", "Add"},
      {kCreate, "4 of 12", "Add, 4 of 12"},
      {kNone, "1 of 12", "Add"},
  };
  for (const auto& c : cases) {
    // A new tile per case keeps the position of the case before out of the label.
    auto fresh = std::make_shared<Tile>();
    fresh->setModel(action(c.type));
    // Set after the model, so the label has to be rebuilt at this point and not only in setModel.
    fresh->setVlAccessibilityPosition(c.position);
    EXPECT_EQ(fresh->view()->accessibilityLabel(), c.label) << c.type << c.position;
    EXPECT_TRUE(fresh->view()->isAccessibilityElement());
    // The position is read out in one place: tiles that carry it in the label leave this empty, or
    // it would be heard twice.
    EXPECT_EQ(fresh->accessibilityValueDescription(), c.type == kNone ? c.position : "");
  }
}

// Add is a menu button only while video backgrounds can be added in the
// current keying mode.
TEST_F(BackgroundActionTileTest, AddIsAMenuButtonOnlyWhileVideosCanBeAdded) {
  // The menu needs dynamic video plus the flag of the current mode: smartVideo when smart is on,
  // greenVideo when it is off. The third case has smart on with only greenVideo set, so it stays a
  // plain button; the fourth is its mirror image. In the last, dynamic is off and the other three
  // cannot make up for it.
  struct Case {
    bool dynamic, smart, smartVideo, greenVideo, menu;
  } cases[] = {
      {true, true, true, false, true},   {true, false, false, true, true}, {true, true, false, true, false},
      {true, false, true, false, false}, {false, true, true, true, false},
  };
  for (const auto& c : cases) {
    tile->fake->reset();
    tile->fake->dynamicVideo = c.dynamic;
    tile->fake->smart = c.smart;
    tile->fake->smartVideo = c.smartVideo;
    tile->fake->greenVideo = c.greenVideo;
    // The flags are in place before the model arrives, since the role is read straight after this
    // call.
    tile->setModel(action(kAdd));
    EXPECT_EQ(tile->view()->accessibilityRole(), c.menu ? NSAccessibilityMenuButtonRole : NSAccessibilityButtonRole)
        << c.dynamic << c.smart << c.smartVideo << c.greenVideo;
  }
  tile->setModel(action(kCreate));
  EXPECT_EQ(tile->view()->accessibilityRole(), NSAccessibilityButtonRole);
}

// A disabled tile is washed over and keeps its reason up while hovered; an
// enabled one leaves no popover behind.
TEST_F(BackgroundActionTileTest, DisabledTilesShowTheirMaskAndKeepTheirReason) {
  putOnScreen();
  const auto& popover = VLPopoverManager::sharedManager();
  auto add = action(kAdd, "Add", true);
  // Both tips are set so that the popover has a choice; on a disabled tile the reason wins over
  // the description.
  add->setDisableTip("Not allowed");
  add->setDescriptionTip("Add a picture");
  tile->setModel(add);
  EXPECT_FALSE(tile->disableMaskView()->isHidden());
  velt_testing::EffectsTileTestApi(tile).hover(true);
  EXPECT_TRUE(popover->shown());
  EXPECT_EQ(popover->content(), "Not allowed");
  // The popover lasts as long as the hover, so it must be gone once the pointer leaves.
  velt_testing::EffectsTileTestApi::pointerAway();
  EXPECT_FALSE(popover->shown());

  auto enabled = action(kAdd);
  enabled->setDescriptionTip("Add a picture");
  tile->setModel(enabled);
  EXPECT_TRUE(tile->disableMaskView()->isHidden());
  // The same tile is now enabled and has a description, yet hovering must neither show the shared
  // popover nor leave a tip id on the tile.
  velt_testing::EffectsTileTestApi(tile).hover(true);
  EXPECT_FALSE(popover->shown());
  EXPECT_FALSE(tile->tipID());
}

// A click anywhere in the container, icon and mask included, asks the
// collection to select the tile; the section decides.
TEST_F(BackgroundActionTileTest, AClickInTheContainerAsksForTheSelection) {
  auto list = std::make_shared<VLContentCollectionView>();
  auto selection = std::make_shared<Selection>();
  list->setVlDelegate(selection);
  // Gives the tile the list and index path it needs to ask for a selection when clicked.
  tile->setPlace(list, {0, 3});
  // Disabled on purpose: the mask lies over the tile, and the click must still get through to the
  // container.
  tile->setModel(action(kAdd, "Add", true));
  putOnScreen();
  // The icon sits just above the container's centre: (20+6+50, 10+6+25.5-9).
  NSPoint onIcon{76, 33};
  // The 112 by 63 tile has a margin of 6 on each side, so the container is 100 by 51 and its half
  // sizes are 50 and 25.5. That gives x = 76 and y = 32.5, taken as 33. The hit must be the
  // container itself, not the icon or the mask.
  EXPECT_EQ(window->contentView()->hitTest(onIcon), tile->containerView());
  window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, onIcon));
  window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseUp, onIcon));
  // Press and release together make one request, not one each.
  EXPECT_EQ(selection->asked, (std::vector<bool>{true}));
  // The delegate answered false, so the tile must not have selected itself ahead of the answer.
  EXPECT_FALSE(tile->isVLSelected());
}

// The main copy: its own card, gradient and container, the same looks over
// the main manager; a Create tile reused for Add turns plain again.
TEST_F(BackgroundActionTileTest, TheMainCardsAreTheSameOnTheirOwnViews) {
  class MainTile : public VLSTVirtualEffectsCollectionViewVBActionItem {
   public:
    std::shared_ptr<FakeTileManager> fake = std::make_shared<FakeTileManager>();

   protected:
    std::shared_ptr<IVLVirtualEffectsMgrBase> manager() override { return fake; }
  };
  auto main = std::make_shared<MainTile>();
  // With these flags an Add tile offers a menu, so the plain button role of Create below comes
  // from its type and not from missing video support.
  main->fake->dynamicVideo = main->fake->greenVideo = true;
  main->setModel(action(kCreate, "Create"));
  // The casts check the concrete view classes, which the looks alone would not reveal.
  EXPECT_TRUE(std::dynamic_pointer_cast<VLSTVirtualEffectsActionContainerView>(main->containerView()));
  EXPECT_TRUE(std::dynamic_pointer_cast<VLSTVirtualEffectsGradientBackgroundView>(main->gradientView()));
  EXPECT_TRUE(std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionViewContainerView>(main->imageContainerView()));
  main->gradientView()->display();
  ASSERT_TRUE(main->gradientView()->fillLayer() && main->gradientView()->borderLayer());
  EXPECT_EQ(main->gradientView()->fillLayer()->colors.size(), 3u);
  EXPECT_EQ(main->view()->accessibilityRole(), NSAccessibilityButtonRole);

  main->setModel(action(kAdd, "Add"));
  main->setVlAccessibilityPosition("3 of 12");
  // Draws again after the change of model, so that the check for dropped layers sees the reused
  // state.
  main->gradientView()->display();
  EXPECT_TRUE(main->gradientView()->isHidden());
  EXPECT_FALSE(main->gradientView()->fillLayer() || main->gradientView()->borderLayer());
  EXPECT_EQ(main->containerView()->borderColor(), VLHexColorWithAlpha(0x939BA4, 0xFFFFFF, 1.0, 0.34));
  EXPECT_EQ(main->view()->accessibilityLabel(), "Add, 3 of 12");
  // The flags are the same as under Create; only the model changed, and the role follows it.
  EXPECT_EQ(main->view()->accessibilityRole(), NSAccessibilityMenuButtonRole);
  EXPECT_EQ(main->titleLabel()->alignment(), VLVECollectionViewVBActionItem::kTitleCentred);
}

}  // namespace
