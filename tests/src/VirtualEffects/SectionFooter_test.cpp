#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"
#include "support/VeltModuleTest.h"

namespace {

class KeyWindow : public NSWindow {
 public:
  KeyWindow() : NSWindow({{0, 0}, {500, 500}}, NSWindowStyleMaskTitled) {}
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

// The meeting's footer and the main process's (the parameter), built alike.
class SectionFooterTest : public VeltModuleTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::shared_ptr<VLVirtualEffectsSwitchView> footer =
      GetParam() ? VLVirtualEffectsSwitchView::make<VLSTVirtualEffectsSwitchView>()
                 : VLVirtualEffectsSwitchView::make();
  void layOut() {
    footer->setFrame({{0, 0}, {400, 40}});
    vl_layoutConstraints(footer);
  }
};

// A reset footer stands as new: one set of three views, help shown, the
// switch 3 after the help; the title's look as made.
TEST_P(SectionFooterTest, ResetRebuildsOneSetOfViewsWithHelpShown) {
  auto oldSwitch = footer->roundSwitch();
  footer->setNeedHelpIcon(false);
  footer->reset();
  footer->reset();
  ASSERT_EQ(footer->subviews().size(), 3u);
  EXPECT_NE(footer->roundSwitch(), oldSwitch);
  EXPECT_TRUE(footer->needHelpIcon());
  EXPECT_EQ(footer->titleButton()->titleColor(0) ? *footer->titleButton()->titleColor(0) : NSColor(),
            VLHexColor(0x323539, 0xF7F9FA));
  EXPECT_TRUE(footer->titleButton()->hoverEnabled());
  EXPECT_EQ(footer->vlBackgroundColor(), NSColor::withToken("vlBackgroundColor"));
  footer->titleButton()->setTitle("Keep my filter for future meetings");
  layOut();
  const auto& help = footer->helpButton();
  EXPECT_DOUBLE_EQ(help->frame().minX(), footer->titleButton()->frame().maxX() - 2);
  EXPECT_DOUBLE_EQ(footer->roundSwitch()->frame().minX(), help->frame().maxX() + 3);
  EXPECT_EQ(footer->roundSwitch()->frame().size, (NSSize{36, 20}));
}

// Without help the switch moves up to the title and is bounded by the
// footer's right edge; with help there is no bound.
TEST_P(SectionFooterTest, HelpIconPlacementMovesTheSwitch) {
  footer->setNeedHelpIcon(false);
  footer->titleButton()->setTitle("Apply");
  layOut();
  EXPECT_TRUE(footer->helpButton()->isHidden());
  EXPECT_DOUBLE_EQ(footer->roundSwitch()->frame().minX(), footer->titleButton()->frame().maxX() + 3);
  auto bounded = [&] {
    for (const auto& c : footer->constraints())
      if (c.firstItem.lock() == footer->roundSwitch() && c.relation == NSLayoutConstraint::Relation::LessOrEqual)
        return true;
    return false;
  };
  EXPECT_TRUE(bounded());
  footer->setNeedHelpIcon(true);
  EXPECT_FALSE(bounded());
}

// Accessibility sees the help only while it shows; both are key views
// always; Space goes to the window.
TEST_P(SectionFooterTest, AccessibilityKeyViewsAndSpace) {
  std::vector<std::shared_ptr<NSView>> both = {footer->helpButton(), footer->roundSwitch()};
  std::vector<std::shared_ptr<NSView>> switchOnly = {footer->roundSwitch()};
  EXPECT_EQ(footer->accessibilityChildren(), both);
  footer->setNeedHelpIcon(false);
  EXPECT_EQ(footer->accessibilityChildren(), switchOnly);
  EXPECT_EQ(footer->canBecomeKeySubViews(), both);

  auto window = std::make_shared<KeyWindow>();
  window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {500, 500}}));
  window->contentView()->addSubview(footer);
  int flips = 0;
  footer->roundSwitch()->setAction([&](NSControl&) { ++flips; });
  footer->keyDown(NSEvent::keyDown(49, 0));
  EXPECT_EQ(window->keys, (std::vector<std::uint16_t>{49}));
  EXPECT_EQ(flips, 0);
}

INSTANTIATE_TEST_SUITE_P(Copies, SectionFooterTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Main" : "Meeting"; });

}  // namespace
