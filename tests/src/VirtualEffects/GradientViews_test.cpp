#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Starling/VLHexColor.h"
#include "VirtualEffects/View/VLVEActionContainerView.h"
#include "VirtualEffects/View/VLVEGradientBackgroundView.h"
#include "VirtualEffects/View/VLVirtualEffectsButton.h"
#include "support/VeltModuleTest.h"

namespace {

using Colors = VLVEGradientBackgroundView::Colors;

class GradientViewsTest : public VeltModuleTest {};

// A gradient needs two colours; the border path sits half its width inside
// and rounds only when the radius exceeds that half.
TEST_F(GradientViewsTest, GradientLayersFollowColoursWidthAndRadius) {
  const std::vector<NSColor> two{NSColorFromHex(0x111111), NSColorFromHex(0x222222)};
  struct Case {
    Colors fill, border;
    double width, radius;
    bool hasFill, hasBorder;
    double lineWidth, pathRadius;
  } cases[] = {
      {Colors{{two[0]}}, std::nullopt, 0, 10, false, false, 0, 0},
      {two, std::nullopt, 0, 10, true, false, 0, 0},
      {std::nullopt, two, 0, 10, false, true, 1, 9.5},  // width 0 draws 1
      {two, two, 4, 1.5, true, true, 4, 0},             // radius below half the width
      {two, two, 2, 10, true, true, 2, 9},
  };
  for (const auto& c : cases) {
    auto view = std::make_shared<VLVEGradientBackgroundView>();
    view->setFrame({{0, 0}, {100, 40}});
    view->setCornerRadius(c.radius);
    view->setFillColors(c.fill);
    view->setBorderColors(c.border);
    view->setBorderLineWidth(c.width);
    view->display();
    EXPECT_TRUE(view->layer().masksToBounds);
    EXPECT_EQ(view->layer().cornerRadius, c.radius);
    EXPECT_EQ(static_cast<bool>(view->fillLayer()), c.hasFill);
    ASSERT_EQ(static_cast<bool>(view->borderLayer()), c.hasBorder);
    if (c.hasFill) {
      EXPECT_EQ(view->layer().sublayers.front(), view->fillLayer());
    }
    if (!c.hasBorder) continue;
    EXPECT_EQ(view->layer().sublayers.back(), view->borderLayer());
    const auto& mask = view->borderMaskLayer();
    EXPECT_EQ(view->borderLayer()->mask, mask);
    EXPECT_EQ(mask->fillColor, NSColor::clearColor());
    EXPECT_EQ(mask->strokeColor, NSColor::blackColor());
    EXPECT_EQ(mask->lineWidth, c.lineWidth);
    double half = c.lineWidth / 2;
    EXPECT_EQ(*mask->path, (CGPath{{{half, half}, {100 - c.lineWidth, 40 - c.lineWidth}}, c.pathRadius, c.pathRadius}));
  }
}

// Fewer colours drop a layer at the next redraw; a resize moves the layers
// and rebuilds the path at once, without animating.
TEST_F(GradientViewsTest, LayersGoWithTheirColoursAndFollowAResizeUnanimated) {
  const std::vector<NSColor> two{NSColorFromHex(0x111111), NSColorFromHex(0x222222)};
  auto view = std::make_shared<VLVEGradientBackgroundView>();
  view->setFrame({{0, 0}, {100, 40}});
  view->setFillColors(two);
  view->setBorderColors(two);
  auto other = std::make_shared<CALayer>();
  view->layer().addSublayer(other);
  view->display();
  EXPECT_EQ(view->layer().sublayers.size(), 3u);
  EXPECT_EQ(view->layer().sublayers[1], other);

  view->setFrameSize({200, 80});
  EXPECT_EQ(view->fillLayer()->frame, (NSRect{{0, 0}, {200, 80}}));
  EXPECT_EQ(view->borderLayer()->frame, (NSRect{{0, 0}, {200, 80}}));
  EXPECT_EQ(view->borderMaskLayer()->path->rect, (NSRect{{0.5, 0.5}, {199, 79}}));
  EXPECT_TRUE(view->fillLayer()->lastChangeWithoutActions);
  EXPECT_TRUE(view->borderMaskLayer()->lastChangeWithoutActions);
  EXPECT_FALSE(CATransaction::disableActions());

  view->setFillColors(std::nullopt);
  view->setBorderColors(Colors{{two[0]}});
  view->display();
  EXPECT_FALSE(view->fillLayer() || view->borderLayer() || view->borderMaskLayer());
  EXPECT_EQ(view->layer().sublayers, (std::vector<std::shared_ptr<CALayer>>{other}));
}

// The container is one button: it takes every hit inside, swallows the
// press, and clicks once on a release inside its bounds.
TEST_F(GradientViewsTest, TheContainerClicksOnAReleaseInside) {
  auto window = NSWindow::make({{0, 0}, {300, 200}}, NSWindowStyleMaskTitled);
  auto behind = std::make_shared<NSView>(NSRect{{0, 0}, {300, 200}});
  window->contentView()->addSubview(behind);
  auto box = std::make_shared<VLVEActionContainerView>(NSRect{{10, 10}, {100, 50}});
  auto icon = std::make_shared<NSView>(NSRect{{40, 10}, {16, 16}});
  box->addSubview(icon);
  window->contentView()->addSubview(box);
  int clicks = 0;
  box->setOnClick([&] { ++clicks; });
  EXPECT_EQ(window->contentView()->hitTest({55, 25}), box);
  EXPECT_EQ(window->contentView()->hitTest({200, 100}), behind);

  auto press = [&](NSPoint down, NSPoint up) {
    window->sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, down));
    box->mouseUp(NSEvent::mouse(NSEvent::Type::LeftMouseUp, up));
  };
  press({55, 25}, {55, 25});
  EXPECT_EQ(clicks, 1);
  press({55, 25}, {200, 100});  // dragged out
  EXPECT_EQ(clicks, 1);
  // The edge nearest the origin belongs to a flipped view only.
  press({10, 10}, {10, 10});
  EXPECT_EQ(clicks, 1);
  box->setFlipped(true);
  press({10, 10}, {10, 10});
  EXPECT_EQ(clicks, 2);
  box->setOnClick(nullptr);
  press({55, 25}, {55, 25});
  EXPECT_EQ(clicks, 2);
}

class Watcher : public VLContentCollectionSubviewDelegate {
 public:
  bool respondsToContentCollectionSubviewBecomeFirstResponder() const override { return true; }
  void contentCollectionSubviewBecomeFirstResponder(NSView&) override { ++became; }
  bool respondsToContentCollectionSubviewResignFirstResponder() const override { return true; }
  void contentCollectionSubviewResignFirstResponder(NSView&) override { ++resigned; }
  int became = 0, resigned = 0;
};

// The button tells its owner of every focus change, even one the kit
// refuses, and answers what the kit answered.
TEST_F(GradientViewsTest, TheFocusButtonTellsItsOwnerAndKeepsTheKitsAnswer) {
  auto button = std::make_shared<VLVirtualEffectsButton>();
  EXPECT_TRUE(button->becomeFirstResponder());  // no owner: a plain button
  auto watcher = std::make_shared<Watcher>();
  button->setContentCollectionSubviewDelegate(watcher);
  for (bool refuse : {false, true}) {
    button->setRefusesFirstResponderForTesting(refuse);
    EXPECT_EQ(button->becomeFirstResponder(), !refuse);
    EXPECT_EQ(button->resignFirstResponder(), !refuse);
  }
  EXPECT_EQ(watcher->became, 2);
  EXPECT_EQ(watcher->resigned, 2);
  auto silent = std::make_shared<VLContentCollectionSubviewDelegate>();
  button->setContentCollectionSubviewDelegate(silent);
  button->setRefusesFirstResponderForTesting(false);
  EXPECT_TRUE(button->becomeFirstResponder());
  auto gone = std::make_shared<Watcher>();
  button->setContentCollectionSubviewDelegate(gone);
  gone.reset();  // held weakly: a released owner is not told
  EXPECT_TRUE(button->resignFirstResponder());
}

}  // namespace
