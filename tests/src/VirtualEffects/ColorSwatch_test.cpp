#include <gtest/gtest.h>

#include <memory>
#include <string>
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
  bool showDisable() const override { return disabled; }
  std::string disableTip() const override { return tip; }
  bool dataReady() const override { return true; }
  bool showDownload() const override { return false; }
  bool startDownloadData() override { return false; }
  bool disabled = false;
  std::string tip;
};

class Selection : public VLContentCollectionViewDelegate {
 public:
  bool collectionViewShouldChangeVLSelect(VLContentCollectionView&, bool, const NSIndexPath&) override { return true; }
  void collectionViewChangeVLSelected(VLContentCollectionView&, bool selected, const NSIndexPath&) override {
    told.push_back(selected);
  }
  std::vector<bool> told;
};

class ColorSwatchTest : public VeltModuleTest {
 protected:
  std::shared_ptr<VLVECollectionViewColorItem> tile = std::make_shared<VLVECollectionViewColorItem>();
  std::shared_ptr<Swatch> swatch = std::make_shared<Swatch>();
  // What the swatch button draws.
  std::vector<NSGraphicsContext::Operation> drawn() {
    NSGraphicsContext context;
    NSGraphicsContext::push(&context);
    tile->colorView()->setFrame({{0, 0}, {28, 28}});
    tile->colorView()->display();
    NSGraphicsContext::pop();
    return context.operations();
  }
};

// Colour first, then the custom picture, then the none picture, else nothing;
// the oval inset one point, pictures drawn source-over, whole, flipped, high quality.
TEST_F(ColorSwatchTest, DrawsColourOverCustomOverNone) {
  struct Case {
    const char* name;
    std::optional<NSColor> color;
    bool custom, none;
    std::optional<NSGraphicsContext::Operation::Kind> kind;
    std::string image;
  };
  const Case cases[] = {
      {"colour", NSColor::withHex(0xAA3344, 0xAA3344), true, true, NSGraphicsContext::Operation::Kind::Fill, ""},
      {"custom without colour", std::nullopt, true, true, NSGraphicsContext::Operation::Kind::Image,
       "NewUI_Settings_Custom_color"},
      {"none", std::nullopt, false, true, NSGraphicsContext::Operation::Kind::Image, "NewUI_StudioEffect_None"},
      {"nothing", std::nullopt, false, false, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    swatch->setColor(c.color);
    swatch->setIsCustomized(c.custom);
    swatch->setIsNone(c.none);
    tile->setModel(swatch);
    auto ops = drawn();
    if (!c.kind) {
      EXPECT_TRUE(ops.empty());
      continue;
    }
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, *c.kind);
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
TEST_F(ColorSwatchTest, RingCirclesAndMaskFollowSizeAndModel) {
  swatch->setIsSelected(true);
  tile->setModel(swatch);
  const auto& views = tile->view()->subviews();
  ASSERT_EQ(views.size(), 5u);
  EXPECT_EQ(views[2], tile->backgroundView());
  EXPECT_EQ(views[3], tile->colorView());
  EXPECT_EQ(views[4], tile->maskView());
  tile->view()->setFrame({{0, 0}, {40, 40}});
  vl_layoutConstraints(tile->view());
  EXPECT_EQ(tile->backgroundView()->frame(), (NSRect{{3, 3}, {34, 34}}));
  EXPECT_EQ(tile->colorView()->frame(), (NSRect{{6, 6}, {28, 28}}));
  EXPECT_DOUBLE_EQ(tile->backgroundView()->borderWidth(), 2);
  EXPECT_EQ(tile->backgroundView()->borderColor(), VLHexColor(0x0E71EB, 0x4F9AF7));
  EXPECT_DOUBLE_EQ(tile->backgroundView()->cornerRadius(), 17);
  EXPECT_TRUE(tile->maskView()->isHidden());
  EXPECT_TRUE(tile->colorView()->isEnabled());

  swatch->setIsSelected(false);
  swatch->disabled = true;
  swatch->tip = "avatar on";
  tile->setModel(swatch);
  tile->view()->setFrame({{0, 0}, {38, 38}});
  vl_layoutConstraints(tile->view());
  EXPECT_DOUBLE_EQ(tile->backgroundView()->borderWidth(), 0);
  EXPECT_DOUBLE_EQ(tile->backgroundView()->cornerRadius(), 16);
  EXPECT_FALSE(tile->maskView()->isHidden());
  EXPECT_DOUBLE_EQ(tile->maskView()->cornerRadius(), (32.0 - 6) / 2);
  EXPECT_FALSE(tile->colorView()->isEnabled());
  EXPECT_EQ(tile->view()->accessibilityHelp(), "avatar on");
  EXPECT_FALSE(tile->colorView()->acceptsFirstResponder());
  EXPECT_FALSE(tile->colorView()->canBecomeKeyView());
}

// Only a disabled swatch with a tip shows one, once; leaving closes only
// the popover this swatch opened.
TEST_F(ColorSwatchTest, TipOnlyForADisabledSwatchAndOnlyOnce) {
  auto window = NSWindow::make({{0, 0}, {200, 200}}, NSWindowStyleMaskTitled);
  window->contentView()->addSubview(tile->view());
  window->makeKeyAndOrderFront();
  const auto& popover = VLPopoverManager::sharedManager();
  swatch->disabled = true;
  tile->setModel(swatch);
  tile->setVLHovered(true);
  EXPECT_FALSE(tile->tipID()) << "no tip text, no tip (the none item under an avatar)";

  swatch->tip = "LN_Deepfake_Disable_StudioEffects_1161823";
  tile->setVLHovered(true);
  ASSERT_TRUE(tile->tipID());
  auto first = *tile->tipID();
  tile->setVLHovered(true);
  EXPECT_EQ(*tile->tipID(), first);
  tile->setVLHovered(false);
  EXPECT_FALSE(tile->tipID());

  tile->setVLHovered(true);
  auto other = popover->showContent("another tile's tip", NSRect{}, window->contentView(), 1);
  tile->setVLHovered(false);
  EXPECT_EQ(popover->sessionID(), other);
}

// A click asks the selection delegate for the opposite state.
TEST_F(ColorSwatchTest, AClickGoesThroughTheSelectionDelegate) {
  auto collection = std::make_shared<VLContentCollectionView>(NSRect{{0, 0}, {200, 60}});
  auto selection = std::make_shared<Selection>();
  collection->setVlDelegate(selection);
  tile->setPlace(collection, {0, 0});
  tile->setModel(swatch);
  tile->colorView()->performClick();
  tile->colorView()->performClick();
  EXPECT_EQ(selection->told, (std::vector<bool>{true, false}));
  EXPECT_FALSE(swatch->isSelected()) << "the tile writes nothing to its model";
}

}  // namespace
