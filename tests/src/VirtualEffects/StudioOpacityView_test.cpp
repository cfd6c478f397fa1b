#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "AppKit/NSApplication.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSWindow.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/Studio/VLStudioEffectOpacityView.h"
#include "support/VeltModuleTest.h"

namespace {

constexpr std::uint16_t kLeftArrow = 123, kRightArrow = 124, kDownArrow = 125, kSpace = 49;

// A window that records the keys handed to it.
class KeyWindow : public NSWindow {
 public:
  KeyWindow() : NSWindow({{0, 0}, {400, 200}}, NSWindowStyleMaskTitled) {}
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};
class Above : public NSView {
 public:
  void keyDown(const NSEvent& event) override { keys.push_back(event.keyCode); }
  std::vector<std::uint16_t> keys;
};

template <class View>
class StudioOpacityViewTest : public VeltModuleTest {};
using Views = ::testing::Types<VLVEStudioEffectOpacityView, VLSTVirtualEffectsStudioEffectOpacityView>;
struct ViewNames {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, VLSTVirtualEffectsStudioEffectOpacityView> ? "Main" : "Meeting";
  }
};
TYPED_TEST_SUITE(StudioOpacityViewTest, Views, ViewNames);

// Made by its class alone, as the collection view makes it: the title over
// a slider from 0 to 100 at 50, pinned to the left and top only.
TYPED_TEST(StudioOpacityViewTest, ANewViewShowsItsTitleOverASliderAtFifty) {
  auto view = std::make_shared<TypeParam>();
  const auto& slider = view->opacitySlider();
  const auto& title = view->titleLabel();
  EXPECT_EQ(title->stringValue(), localizedString("LN_Opacity_189569"));
  EXPECT_EQ(title->font(), fontWithTypograph(6, false));
  EXPECT_EQ(title->textColor(), StarlingColor::vlPriTextColor());
  EXPECT_EQ(title->accessibilityRole(), "");
  EXPECT_DOUBLE_EQ(slider->minValue(), 0);
  EXPECT_DOUBLE_EQ(slider->maxValue(), 100);
  EXPECT_EQ(slider->integerValue(), 50);
  EXPECT_EQ(view->subviews(), (std::vector<std::shared_ptr<NSView>>{title, slider}));
  for (double width : {400.0, 250.0}) {
    view->setFrame({{0, 0}, {width, 60}});
    vl_layoutConstraints(view);
    EXPECT_DOUBLE_EQ(title->frame().minX(), 5);
    EXPECT_DOUBLE_EQ(title->frame().height(), 17);
    EXPECT_DOUBLE_EQ(slider->frame().minX(), 5);
    EXPECT_DOUBLE_EQ(slider->frame().width(), 200);
    EXPECT_DOUBLE_EQ(title->frame().minY(), 10);
    EXPECT_DOUBLE_EQ(slider->frame().minY(), 10 + 17 + 5);
  }
}

// The ring is exterior, on the slider and its cell, when full keyboard
// access is on as the slider is made; a later change does not reach it.
TYPED_TEST(StudioOpacityViewTest, TheFocusRingFollowsFullKeyboardAccessAtCreation) {
  for (bool access : {true, false}) {
    SCOPED_TRACE(access);
    NSApplication::shared().setFullKeyboardAccessEnabledForTesting(access);
    auto view = std::make_shared<TypeParam>();
    const auto& slider = view->opacitySlider();
    auto ring = access ? NSFocusRingTypeExterior : NSFocusRingTypeDefault;
    EXPECT_EQ(slider->focusRingType(), ring);
    EXPECT_EQ(slider->cell().focusRingType, ring);
    NSApplication::shared().setFullKeyboardAccessEnabledForTesting(!access);
    EXPECT_EQ(view->opacitySlider()->focusRingType(), ring);
  }
  NSApplication::shared().setFullKeyboardAccessEnabledForTesting(false);
}

// Left and right arrows that reach the view go to the window; other keys
// go up the responder chain.
TYPED_TEST(StudioOpacityViewTest, LeftAndRightArrowsGoToTheWindow) {
  auto window = std::make_shared<KeyWindow>();
  window->setContentView(std::make_shared<NSView>(NSRect{{0, 0}, {400, 200}}));
  auto above = std::make_shared<Above>();
  window->contentView()->addSubview(above);
  auto view = TypeParam::template make<TypeParam>();
  above->addSubview(view);
  for (auto key : {kLeftArrow, kRightArrow, kDownArrow, kSpace}) view->keyDown(NSEvent::keyDown(key, 0));
  EXPECT_EQ(window->keys, (std::vector<std::uint16_t>{kLeftArrow, kRightArrow}));
  EXPECT_EQ(above->keys, (std::vector<std::uint16_t>{kDownArrow, kSpace}));
}

// The slider reports the owner's value as an integer, clamped to 0..100;
// a reused view keeps the owner's value, label and action.
TYPED_TEST(StudioOpacityViewTest, TheSliderSendsItsIntegerValueToTheOwner) {
  auto view = std::make_shared<TypeParam>();
  const auto& slider = view->opacitySlider();
  std::vector<long> sent;
  slider->setIntegerValue(30);
  slider->setAccessibilityLabel("LN_Lip_Opacity_Acc_189569");
  slider->setAction([&](NSControl& sender) { sent.push_back(static_cast<NSSlider&>(sender).integerValue()); });
  EXPECT_EQ(view->opacitySlider()->integerValue(), 30);
  for (double to : {-5.0, 150.0, 42.4}) slider->moveToForTesting(to);
  EXPECT_EQ(sent, (std::vector<long>{0, 100, 42}));
  EXPECT_EQ(view->opacitySlider()->accessibilityLabel(), "LN_Lip_Opacity_Acc_189569");
}

}  // namespace
