/*
 * Runs the same checks over the two processes' colour tiles, which share an interface but differ
 * in the class of their swatch button. A test changes the Swatch record, hands it to the tile with
 * setModel, and then reads the result from the recorded drawing operations, the view frames, the
 * popover manager or the selection delegate. The tile shows what the model held when it was handed
 * over, so the tests call setModel after changing the record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSWindow.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLHexColor.h"
#include "VirtualEffects/View/Studio/VLStudioEffectTiles.h"
#include "support/VeltModuleTest.h"

namespace {

// A swatch record whose usability the test sets.
class Swatch : public VLStudioEffectColorItemModelBase {
 public:
  // Only this answer and the tip vary; the data counts as ready and no download is offered, so the
  // download state plays no part in the results.
  bool showDisable() const override { return disabled; }
  std::string disableTip() const override { return tip; }
  bool dataReady() const override { return true; }
  bool showDownload() const override { return false; }
  bool startDownloadData() override { return false; }
  bool disabled = false;
  std::string tip;
};

// Allows each change and keeps the requested states in order, so a test can check both the number
// of clicks that arrived and their direction.
class Selection : public VLContentCollectionViewDelegate {
 public:
  bool collectionViewShouldChangeVLSelect(VLContentCollectionView&, bool, const NSIndexPath&) override { return true; }
  void collectionViewChangeVLSelected(VLContentCollectionView&, bool selected, const NSIndexPath&) override {
    told.push_back(selected);
  }
  std::vector<bool> told;
};

template <class Tile>
class ColorSwatchTest : public VeltModuleTest {
 protected:
  // Built with the fixture, so each test starts with a fresh tile and a fresh record, not yet
  // joined by setModel.
  std::shared_ptr<Tile> tile = std::make_shared<Tile>();
  std::shared_ptr<Swatch> swatch = std::make_shared<Swatch>();
  // What the swatch button draws.
  std::vector<NSGraphicsContext::Operation> drawn() {
    NSGraphicsContext context;
    // The context must be current while display runs, or the drawing would not land in the
    // operations returned here. The pop then restores the previous one, so that nothing drawn
    // later is recorded in a local about to go away.
    NSGraphicsContext::push(&context);
    tile->colorView()->setFrame({{0, 0}, {28, 28}});
    tile->colorView()->display();
    NSGraphicsContext::pop();
    return context.operations();
  }
};
// Both processes' tiles: the meeting's and the main process's, whose swatch is its own button.
using Tiles = ::testing::Types<VLVECollectionViewColorItem, VLSTVirtualEffectsCollectionViewColorItem>;
// Gives the two instantiations readable names in place of the index gtest would use.
struct TileNames {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, VLSTVirtualEffectsCollectionViewColorItem> ? "Main" : "Meeting";
  }
};
TYPED_TEST_SUITE(ColorSwatchTest, Tiles, TileNames);

// Colour first, then the custom picture, then the none picture, else nothing;
// the oval inset one point, pictures drawn source-over, whole, flipped, high quality.
TYPED_TEST(ColorSwatchTest, DrawsColourOverCustomOverNone) {
  struct Case {
    const char* name;
    std::optional<NSColor> color;
    bool custom, none;
    // No kind means that nothing at all may be drawn.
    std::optional<NSGraphicsContext::Operation::Kind> kind;
    std::string image;
  };
  // Each row switches off the source that won in the row before, while the lower ones stay on
  // where they can. In the first row colour, custom and none are all set, and a single fill must
  // come out.
  const Case cases[] = {
      {"colour", NSColor::withHex(0xAA3344, 0xAA3344), true, true, NSGraphicsContext::Operation::Kind::Fill, ""},
      {"custom without colour", std::nullopt, true, true, NSGraphicsContext::Operation::Kind::Image,
       "NewUI_Settings_Custom_color"},
      {"none", std::nullopt, false, true, NSGraphicsContext::Operation::Kind::Image, "NewUI_StudioEffect_None"},
      {"nothing", std::nullopt, false, false, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    this->swatch->setColor(c.color);
    this->swatch->setIsCustomized(c.custom);
    this->swatch->setIsNone(c.none);
    this->tile->setModel(this->swatch);
    auto ops = this->drawn();
    if (!c.kind) {
      EXPECT_TRUE(ops.empty());
      continue;
    }
    // Fatal, because the lines below index the first operation. It also proves that a winning
    // source isn't drawn on top of a losing one.
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, *c.kind);
    // The button is 28 points wide, so an inset of one point on each side leaves 28 - 2 = 26.
    EXPECT_EQ(ops[0].rect, (NSRect{{1, 1}, {26, 26}}));
    if (*c.kind == NSGraphicsContext::Operation::Kind::Fill) {
      EXPECT_TRUE(ops[0].oval);
      EXPECT_EQ(ops[0].color, *c.color);
    } else {
      EXPECT_EQ(ops[0].text, c.image);
      EXPECT_EQ(ops[0].compositing, 2);
      EXPECT_DOUBLE_EQ(ops[0].fraction, 1.0);
      EXPECT_TRUE(ops[0].respectFlipped);
      EXPECT_EQ(ops[0].interpolation, 3);
    }
  }
}

// The ring marks selection; ring, hover and mask stay circles after a
// resize; the mask and a disabled button follow the model.
TYPED_TEST(ColorSwatchTest, RingCirclesAndMaskFollowSizeAndModel) {
  this->swatch->setIsSelected(true);
  this->tile->setModel(this->swatch);
  const auto& views = this->tile->view()->subviews();
  // Subviews are drawn in array order, so the ring lies behind the swatch and the mask covers
  // both. The count is fatal because the next lines index up to 4.
  ASSERT_EQ(views.size(), 5u);
  EXPECT_EQ(views[2], this->tile->backgroundView());
  EXPECT_EQ(views[3], this->tile->colorView());
  EXPECT_EQ(views[4], this->tile->maskView());
  this->tile->view()->setFrame({{0, 0}, {40, 40}});
  vl_layoutConstraints(this->tile->view());
  // In a 40-point tile the ring is inset 3 on each side (40 - 6 = 34) and the swatch 6 (40 - 12 =
  // 28). Half of the ring's 34 gives the radius of 17 expected below.
  EXPECT_EQ(this->tile->backgroundView()->frame(), (NSRect{{3, 3}, {34, 34}}));
  EXPECT_EQ(this->tile->colorView()->frame(), (NSRect{{6, 6}, {28, 28}}));
  EXPECT_DOUBLE_EQ(this->tile->backgroundView()->borderWidth(), 2);
  EXPECT_EQ(this->tile->backgroundView()->borderColor(), VLHexColor(0x0E71EB, 0x4F9AF7));
  EXPECT_DOUBLE_EQ(this->tile->backgroundView()->cornerRadius(), 17);
  EXPECT_TRUE(this->tile->maskView()->isHidden());
  EXPECT_TRUE(this->tile->colorView()->isEnabled());

  this->swatch->setIsSelected(false);
  this->swatch->disabled = true;
  this->swatch->tip = "avatar on";
  this->tile->setModel(this->swatch);
  // A second size shows that the radii are worked out again at layout: the ring becomes 38 - 6 =
  // 32 with radius 16, and the mask's radius is (32 - 6) / 2 = 13.
  this->tile->view()->setFrame({{0, 0}, {38, 38}});
  vl_layoutConstraints(this->tile->view());
  EXPECT_DOUBLE_EQ(this->tile->backgroundView()->borderWidth(), 0);
  EXPECT_DOUBLE_EQ(this->tile->backgroundView()->cornerRadius(), 16);
  EXPECT_FALSE(this->tile->maskView()->isHidden());
  EXPECT_DOUBLE_EQ(this->tile->maskView()->cornerRadius(), (32.0 - 6) / 2);
  EXPECT_FALSE(this->tile->colorView()->isEnabled());
  EXPECT_EQ(this->tile->view()->accessibilityHelp(), "avatar on");
  EXPECT_FALSE(this->tile->colorView()->acceptsFirstResponder());
  EXPECT_FALSE(this->tile->colorView()->canBecomeKeyView());
  // Compares two booleans, so it fails both when the main process's tile lacks its own button
  // class and when the meeting's tile has it.
  EXPECT_EQ(std::dynamic_pointer_cast<VLSTVirtualEffectsColorButton>(this->tile->colorView()) != nullptr,
            (std::is_same_v<TypeParam, VLSTVirtualEffectsCollectionViewColorItem>));
}

// Only a disabled swatch with a tip shows one, once; leaving closes only
// the popover this swatch opened.
TYPED_TEST(ColorSwatchTest, TipOnlyForADisabledSwatchAndOnlyOnce) {
  auto window = NSWindow::make({{0, 0}, {200, 200}}, NSWindowStyleMaskTitled);
  window->contentView()->addSubview(this->tile->view());
  window->makeKeyAndOrderFront();
  const auto& popover = VLPopoverManager::sharedManager();
  this->swatch->disabled = true;
  this->tile->setModel(this->swatch);
  this->tile->setVLHovered(true);
  EXPECT_FALSE(this->tile->tipID()) << "no tip text, no tip (the none item under an avatar)";

  this->swatch->tip = "LN_Deepfake_Disable_StudioEffects_1161823";
  this->tile->setVLHovered(true);
  ASSERT_TRUE(this->tile->tipID());
  // Copied by value, because the next hover could replace the stored id and a reference would then
  // compare equal to itself.
  auto first = *this->tile->tipID();
  this->tile->setVLHovered(true);
  EXPECT_EQ(*this->tile->tipID(), first);
  this->tile->setVLHovered(false);
  EXPECT_FALSE(this->tile->tipID());

  this->tile->setVLHovered(true);
  // Showing other content gives the shared popover a new session, so the tile's stored id is out
  // of date when the hover ends. The tile has to compare ids before closing, or it would take down
  // another tile's tip.
  auto other = popover->showContent("another tile's tip", NSRect{}, window->contentView(), 1);
  this->tile->setVLHovered(false);
  EXPECT_EQ(popover->sessionID(), other);
}

// A click asks the selection delegate for the opposite state.
TYPED_TEST(ColorSwatchTest, AClickGoesThroughTheSelectionDelegate) {
  auto collection = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {200, 60}});
  auto selection = std::make_shared<Selection>();
  collection->setVlDelegate(selection);
  // The tile needs its collection and index path before a click can reach the delegate.
  this->tile->setPlace(collection, {0, 0});
  this->tile->setModel(this->swatch);
  this->tile->colorView()->performClick();
  this->tile->colorView()->performClick();
  // The second click asks for false although the model never became selected, so the state being
  // flipped is not the model's.
  EXPECT_EQ(selection->told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(this->swatch->isSelected()) << "the tile writes nothing to its model";
}

}  // namespace
