/*
 * Checks the avatar banner tile, its gradient title view and the gradient background view in both
 * copies of the code, the meeting's and the main process's. isMain() picks the class to build, and
 * the expectations are shared apart from class names and identifiers. Geometry is read back after
 * a frame is set, with the constraints resolved first where subviews are concerned. Drawing is
 * read from the operations an NSGraphicsContext records, not from pixels. One test changes the
 * appearance of the shared application and has to put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSGraphicsContext.h"
#include "EffectsFixture.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"
#include "VirtualEffects/View/VLVEGradientBackgroundView.h"

namespace {

using Op = NSGraphicsContext::Operation;

class AvatarBannerTest : public EffectsBothCopiesTest {
 protected:
  // Both classes come back as the base type, so the tests drive either copy through the same
  // calls.
  std::shared_ptr<VLVECollectionViewBannerItem> banner() const {
    if (isMain()) return std::make_shared<VLSTVirtualEffectsCollectionViewBannerItem>();
    return std::make_shared<VLVECollectionViewBannerItem>();
  }
};

// The arrow sits over the second avatar tile of the row below, as wide as
// the copy's manager sizes those tiles.
TEST_P(AvatarBannerTest, TheArrowFollowsTheTileWidth) {
  auto tile = banner();
  EXPECT_EQ(
      static_cast<bool>(std::dynamic_pointer_cast<VLSTVirtualEffectsCollectionViewBannerView>(tile->bannerView())),
      isMain());
  EXPECT_EQ(tile->bannerView()->arrowPosition(), 0);
  // The numbers agree with the middle of the second tile, one and a half tile widths from the
  // left: 300 split in five gives 1.5 * 60 = 90, while 100 and 130 split in two give 75 and 97.5.
  struct Case {
    double width, arrow;
  } cases[] = {{300, 90}, {100, 75}, {130, 97.5}};
  for (const auto& c : cases) {
    tile->view()->setFrame({{0, 0}, {c.width, 60}});
    EXPECT_DOUBLE_EQ(tile->bannerView()->arrowPosition(), c.arrow) << c.width;
  }
  // Drawing first clears the pending redraw, so the flag read below comes from the arrow's move
  // from 97.5 to 90.
  tile->bannerView()->display();
  tile->bannerView()->setArrowPosition(90);
  EXPECT_TRUE(tile->bannerView()->needsDisplay());
}

// The four views in their places, the title in its font and words; no
// screen reader finds anything.
TEST_P(AvatarBannerTest, LaysOutItsFourViewsAndHidesFromScreenReaders) {
  auto tile = banner();
  const auto& root = tile->view();
  EXPECT_EQ(root->accessibilityIdentifier(),
            isMain() ? "VLSTVirtualEffectsCollectionViewBannerItem" : "VLVECollectionViewBannerItem");
  // Asserted, not expected, because the checks below index the list up to 3.
  ASSERT_EQ(root->subviews().size(), 4u);
  EXPECT_EQ(root->subviews()[0], tile->bannerView());
  EXPECT_EQ(root->subviews()[3], tile->personIconImageView());
  root->setFrame({{0, 0}, {300, 60}});
  vl_layoutConstraints(root);
  EXPECT_EQ(tile->bannerView()->frame(), (NSRect{{0, 0}, {300, 60}}));
  EXPECT_EQ(tile->aikImageView()->frame().origin.x, 12);
  EXPECT_EQ(tile->aikImageView()->frame().size, (NSSize{20, 20}));
  // Across a width of 300 the icon ends at 12 + 20 = 32, the title runs from 40 to 172 and the
  // picture from 182 to 292, which leaves 8 at the right.
  EXPECT_EQ(tile->titleLabel()->frame().origin.x, 40);
  EXPECT_EQ(tile->titleLabel()->frame().size, (NSSize{132, 20}));
  EXPECT_EQ(tile->personIconImageView()->frame().origin.x, 182);
  EXPECT_EQ(tile->personIconImageView()->frame().size, (NSSize{110, 44}));
  EXPECT_EQ(tile->aikImageView()->image()->name(), "setting_realistic_avatar_aik");
  EXPECT_EQ(tile->personIconImageView()->image()->name(), "setting_AI_avatar_person");
  const auto& text = *tile->titleLabel()->textLayer();
  EXPECT_EQ(text.string, "LN_RA_Try_Creating_Custom_Avatar_1107967");
  EXPECT_EQ(text.fontName, "System Semibold");
  EXPECT_EQ(text.fontSize, 16);

  EXPECT_TRUE(root->isAccessibilityHidden());
  EXPECT_FALSE(root->isAccessibilityElement());
  ASSERT_TRUE(root->accessibilityChildren());
  EXPECT_TRUE(root->accessibilityChildren()->empty());
  for (const auto& sub : root->subviews()) EXPECT_TRUE(sub->isAccessibilityHidden() && !sub->isAccessibilityElement());
}

// The bubble: a faint wash clipped to the bubble, then a 2-point rim of the
// same gradient along the inside of its edge.
TEST_P(AvatarBannerTest, TheBubbleIsAFaintWashWithAGradientRim) {
  auto tile = banner();
  tile->view()->setFrame({{0, 0}, {300, 60}});
  vl_layoutConstraints(tile->view());
  NSGraphicsContext context;
  // The view draws into the context on top of the stack, so display() has to run between push and
  // pop to be recorded.
  NSGraphicsContext::push(&context);
  tile->bannerView()->display();
  NSGraphicsContext::pop();
  const auto& ops = context.operations();
  ASSERT_EQ(ops.size(), 8u);
  std::vector<Op::Kind> kinds;
  for (const auto& op : ops) kinds.push_back(op.kind);
  EXPECT_EQ(kinds, (std::vector<Op::Kind>{Op::Kind::Save, Op::Kind::Clip, Op::Kind::Gradient, Op::Kind::Restore,
                                          Op::Kind::Save, Op::Kind::Clip, Op::Kind::Gradient, Op::Kind::Restore}));
  // At a width of 300 the arrow position is 90, and an arrow 16 wide centred there starts at 90 -
  // 8 = 82.
  const NSRect arrow{{82, 0}, {16, 8}};
  const auto& fill = ops[1].path;
  EXPECT_EQ(fill.rect, (NSRect{{0, 0}, {300, 60}}));
  EXPECT_EQ(fill.arrowRect, arrow);
  EXPECT_EQ(fill.arrowEdge, 1);
  EXPECT_EQ(fill.radius, 8);
  EXPECT_EQ(fill.arrowRadius, 2);
  EXPECT_EQ(ops[1].strokedWidth, 0);
  EXPECT_EQ(ops[2].alpha, 0.06);
  EXPECT_EQ(ops[2].angle, 0);
  EXPECT_EQ(ops[2].rect, fill.rect);
  EXPECT_EQ(ops[2].locations, (std::vector<double>{0, 0.33, 0.67, 1}));
  EXPECT_EQ(ops[2].colors,
            (std::vector<NSColor>{
                VLHexColorWithAlpha(0x61F6F2, 0x61F6F2, 1, 1), VLHexColorWithAlpha(0xBB8CE0, 0xBB8CE0, 1, 1),
                VLHexColorWithAlpha(0xF475FF, 0xF475FF, 1, 1), VLHexColorWithAlpha(0xF17E93, 0xF17E93, 1, 1)}));
  // The rim's path is inset by half its 2-point stroke, 300 to 298 and 60 to 58, so the outer side
  // of the stroke falls on the bubble's edge. The arrow's rectangle is not inset.
  EXPECT_EQ(ops[5].path.rect, (NSRect{{1, 1}, {298, 58}}));
  EXPECT_EQ(ops[5].path.arrowRect, arrow);
  EXPECT_EQ(ops[5].strokedWidth, 2);
  EXPECT_EQ(ops[6].alpha, 1);
  EXPECT_EQ(ops[6].colors, ops[2].colors);
}

// Nothing shows until both text and font are set; the glyphs' gradient
// follows the appearance.
TEST_P(AvatarBannerTest, TheGradientTextNeedsTextAndFontAndFollowsTheAppearance) {
  auto view = isMain() ? VLVEGradientTextView::make<VLSTVirtualEffectsGradientTextView>({{0, 0}, {200, 20}})
                       : VLVEGradientTextView::make({{0, 0}, {200, 20}});
  const auto& text = *view->textLayer();
  const auto& gradient = *view->gradientLayer();
  EXPECT_EQ(gradient.mask, view->textLayer());
  EXPECT_EQ(view->layer().sublayers.size(), 2u);
  EXPECT_EQ(gradient.locations, (std::vector<double>{0, 0.4108, 0.8227}));
  EXPECT_EQ(text.alignmentMode, "left");
  EXPECT_EQ(text.contentsScale, 2);
  // Text alone leaves the layer empty. The text is then cleared before the font is set, so that a
  // font alone is tried as well.
  view->setText("Try it");
  EXPECT_EQ(text.string, "");
  view->setText(std::nullopt);
  view->setFont(NSFont::systemFontOfSize(16));
  EXPECT_EQ(text.string, "");
  view->setText("Try it");
  EXPECT_EQ(text.string, "Try it");
  // The text layer is the gradient's mask, where opacity alone counts, so the glyphs need an
  // opaque colour and show the gradient's colours instead of white.
  EXPECT_EQ(text.foregroundColor, NSColor::whiteColor());

  EXPECT_EQ(gradient.colors,
            (std::vector<NSColor>{NSColorFromHex(0x29377F), NSColorFromHex(0x825CD4), NSColorFromHex(0x29377F)}));
  NSApplication::shared().setAppearance(NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua));
  // The view is told of the change by hand; it swaps the colours in the same gradient layer.
  view->viewDidChangeEffectiveAppearance();
  EXPECT_EQ(gradient.colors,
            (std::vector<NSColor>{NSColorFromHex(0x61A4F8), NSColorFromHex(0xB48DF3), NSColorFromHex(0x61A4F8)}));
  // The application object is shared, so a dark appearance left here would reach the tests that
  // run later.
  NSApplication::shared().setAppearance(nullptr);

  view->setFrame({{0, 0}, {240, 24}});
  EXPECT_EQ(gradient.frame, (NSRect{{0, 0}, {240, 24}}));
  EXPECT_EQ(text.frame, gradient.frame);
}

// The main gradient view: two colours make a layer; the border path's
// radius is the corner radius less half the width, square below that.
TEST_P(AvatarBannerTest, TheGradientBackgroundUnderBothNames) {
  // A width of 0 is drawn as 1, so radius 10 gives 10 - 0.5 = 9.5. Radius 0.4 would give -0.1 and
  // is held at 0.
  struct Case {
    double radius, width, pathRadius;
  } cases[] = {{10, 0, 9.5}, {0.4, 1, 0}};
  for (const auto& c : cases) {
    std::shared_ptr<VLVEGradientBackgroundView> view =
        isMain() ? std::make_shared<VLSTVirtualEffectsGradientBackgroundView>()
                 : std::make_shared<VLVEGradientBackgroundView>();
    view->setFrame({{0, 0}, {80, 40}});
    view->setCornerRadius(c.radius);
    // A single colour makes no gradient, so no fill layer is expected below.
    view->setFillColors(std::vector<NSColor>{NSColorFromHex(0x111111)});
    view->setBorderColors(std::vector<NSColor>{NSColorFromHex(0x111111), NSColorFromHex(0x222222)});
    view->setBorderLineWidth(c.width);
    view->display();
    EXPECT_FALSE(view->fillLayer());
    ASSERT_TRUE(view->borderLayer());
    EXPECT_EQ(view->borderMaskLayer()->path->cornerWidth, c.pathRadius) << c.radius;
    EXPECT_EQ(view->borderMaskLayer()->lineWidth, c.width > 0 ? c.width : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(BothCopies, AvatarBannerTest, ::testing::Values(false, true), copyParamName);

}  // namespace
