#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/CABasicAnimation.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLTypography.h"
#include "src/Avatar/Realistic/RAPageCopies.h"

namespace {

template <class Copy>
class GeneratingStepTest : public VeltModuleTest {
 protected:
  using Page = typename Copy::Generating;
  std::shared_ptr<Page> page = std::make_shared<Page>();
  CALayer& layer() { return page->loadingView()->layer(); }
  std::shared_ptr<CABasicAnimation> spin() {
    return std::dynamic_pointer_cast<CABasicAnimation>(layer().animationForKey("spin"));
  }
  NSPoint centreOf(const std::shared_ptr<NSView>& view) {
    NSRect f = view->frame();
    return {f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
  }
};
TYPED_TEST_SUITE(GeneratingStepTest, RAPageCopies, RAPageCopyNames);

// The host's loading picture 128 square 92 from the top, the centred tip
// 108 under it and 42 in, the disabled Apply with no action 48 under that,
// 24 from the right and bottom: the same screen in both copies.
TYPED_TEST(GeneratingStepTest, ShowsTheLoadingScreenWithADisabledApply) {
  PageWindow<typename TestFixture::Page> shown(this->page, 684);
  shown.show();
  auto& page = *this->page;
  ASSERT_EQ(page.view()->subviews().size(), 3u);
  EXPECT_EQ(page.view()->subviews()[0], page.loadingView());
  EXPECT_EQ(page.view()->subviews()[1], page.descriptionLabel());
  EXPECT_EQ(page.view()->subviews()[2], page.applyButton());
  ASSERT_TRUE(page.loadingView()->image());
  EXPECT_EQ(page.loadingView()->image()->name(), "setting_realistic_avatar_loading");
  EXPECT_EQ(page.loadingView()->frame(), (NSRect{{278, 92}, {128, 128}}));
  auto& tip = *page.descriptionLabel();
  EXPECT_EQ(tip.stringValue(), "LN_RA_Creation_Loading_Tip_1107967");
  EXPECT_EQ(tip.alignment(), 1);
  EXPECT_EQ(tip.font(), fontWithTypograph(6, false));
  EXPECT_EQ(tip.textColor(), StarlingColor::textStrongNeutral());
  EXPECT_DOUBLE_EQ(tip.frame().origin.y, 92 + 128 + 108);
  EXPECT_DOUBLE_EQ(tip.frame().origin.x, 42);
  EXPECT_DOUBLE_EQ(tip.frame().size.width, 684 - 84);
  auto& apply = *page.applyButton();
  EXPECT_EQ(apply.title(), "LN_Realistic_Avatar_Apply_1034845");
  EXPECT_EQ(apply.colorStyle(), 0);
  EXPECT_EQ(apply.accessibilityLabel(), "");
  EXPECT_FALSE(apply.isEnabled());
  EXPECT_FALSE(apply.hasAction());
  EXPECT_DOUBLE_EQ(apply.frame().origin.y, tip.frame().origin.y + tip.frame().size.height + 48);
  EXPECT_DOUBLE_EQ(apply.frame().origin.x + apply.frame().size.width, 684 - 24);
  EXPECT_DOUBLE_EQ(apply.frame().size.height, 32);
  EXPECT_DOUBLE_EQ(page.view()->frame().size.height, apply.frame().origin.y + 32 + 24);
  apply.performClick();
  EXPECT_FALSE(page.nibName());
}

// From appearance: layer-backed, centred anchor, one negative turn a second
// for ever under "spin", kept and linear. Each disappearance removes it and
// each appearance adds a fresh one; adding twice keeps one.
TYPED_TEST(GeneratingStepTest, TurnsFromEachAppearanceToEachDisappearance) {
  PageWindow<typename TestFixture::Page> shown(this->page, 684);
  this->page->view();
  EXPECT_FALSE(this->spin());
  std::shared_ptr<CABasicAnimation> previous;
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    shown.show();
    auto spin = this->spin();
    ASSERT_TRUE(spin);
    EXPECT_NE(spin, previous);
    EXPECT_EQ(this->layer().animationKeys(), std::vector<std::string>{"spin"});
    EXPECT_TRUE(this->page->loadingView()->wantsLayer());
    EXPECT_EQ(this->layer().anchorPoint, (NSPoint{0.5, 0.5}));
    EXPECT_EQ(spin->keyPath, "transform.rotation.z");
    EXPECT_DOUBLE_EQ(spin->byValue, -2 * M_PI);
    EXPECT_DOUBLE_EQ(spin->duration, 1.0);
    EXPECT_TRUE(std::isinf(spin->repeatCount));
    EXPECT_FALSE(spin->removedOnCompletion);
    EXPECT_EQ(spin->fillMode, kCAFillModeForwards);
    EXPECT_EQ(spin->timingFunction, kCAMediaTimingFunctionLinear);
    previous = spin;
    shown.hide();
    EXPECT_FALSE(this->spin());
    // The backing and the anchor stay.
    EXPECT_EQ(this->layer().anchorPoint, (NSPoint{0.5, 0.5}));
  }
  // A second start while turning replaces the first.
  this->page->viewDidAppear();
  auto first = this->spin();
  this->page->viewDidAppear();
  EXPECT_NE(this->spin(), first);
  EXPECT_EQ(this->layer().animationKeys().size(), 1u);
}

// The layer turns about the image's centre: the position follows the image
// at start and after every layout, a window resize included, but only once
// the anchor is centred; before the first appearance layouts leave it be.
TYPED_TEST(GeneratingStepTest, ThePositionFollowsTheImageCentreOnceItTurns) {
  PageWindow<typename TestFixture::Page> shown(this->page, 684);
  this->page->view()->setFrame({{0, 0}, {684, 600}});
  vl_layoutConstraints(this->page->view());
  EXPECT_EQ(this->layer().anchorPoint, (NSPoint{0, 0}));
  EXPECT_EQ(this->layer().position, (NSPoint{0, 0}));
  shown.show();
  EXPECT_EQ(this->layer().position, this->centreOf(this->page->loadingView()));
  EXPECT_EQ(this->layer().position, (NSPoint{342, 156}));
  for (double width : {900.0, 520.0}) {
    shown.resize(width);
    EXPECT_EQ(this->layer().position, (NSPoint{width / 2, 156})) << width;
  }
}

// Released while turning, the stop finds the animation; released without
// ever appearing (view loaded or not), it finds none and nothing breaks.
TYPED_TEST(GeneratingStepTest, ReleaseStopsTheTurn) {
  auto image = this->page->loadingView();
  {
    PageWindow<typename TestFixture::Page> shown(this->page, 684);
    shown.show();
    ASSERT_TRUE(image->layer().animationForKey("spin"));
    shown.window()->contentView()->subviews().front()->removeFromSuperview();
  }
  this->page.reset();
  EXPECT_FALSE(image->layer().animationForKey("spin"));

  auto loaded = std::make_shared<typename TestFixture::Page>();
  auto loadedImage = loaded->loadingView();
  loaded->view();
  loaded.reset();
  EXPECT_TRUE(loadedImage->layer().animationKeys().empty());
  EXPECT_EQ(loadedImage->layer().anchorPoint, (NSPoint{0, 0}));
  std::make_shared<typename TestFixture::Page>().reset();
}

}  // namespace
