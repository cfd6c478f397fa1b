// The stand-alone effects window of both copies: its set-up, keys, page
// placement and closing.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppKit/NSEvent.h"
#include "EffectsFixture.h"
#include "EffectsManagers.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/View/VLVirtualEffectsWindowDelegate.h"

namespace {
// Each test runs once for every copy in PageCopies. The copy supplies the window and manager
// types, so the expectations have to hold for all of them.
template <class Copy>
class EffectsWindowTest : public EffectsCopyTest<Copy> {
 protected:
  std::shared_ptr<typename Copy::Window> makeWindow() {
    return VLVirtualEffectsWindowBase::make<typename Copy::Window>();
  }
  // Scene 2 is also the one under which the manager keeps the page of its own window, as the last
  // test shows.
  std::shared_ptr<VLVirtualEffectsPage> newPage() { return this->mgr()->newViewControllerWithScene(2); }
  std::shared_ptr<typename Copy::Manager> mgr() { return Copy::manager(); }
};
TYPED_TEST_SUITE(EffectsWindowTest, PageCopies, PageCopyNames);

// A C++ class can't leave the callback out once it overrides it, so a separate answer says whether
// it counts as implemented. The window has to ask before it calls.
struct Delegate : VLVirtualEffectsWindowDelegate {
  bool implements = true;
  int closes = 0;
  void virtualEffectsWindowDidClose(VLVirtualEffectsWindowBase&) override { ++closes; }
  bool respondsToVirtualEffectsWindowDidClose() const override { return implements; }
};
}  // namespace

TYPED_TEST(EffectsWindowTest, APanelThatFloatsOnEverySpaceWithItsTitleAndCloseButton) {
  auto window = this->makeWindow();
  EXPECT_EQ(window->className(), NSStringFromTypeName(typeid(typename TypeParam::Window).name()));
  EXPECT_EQ(window->styleMask(), 128u);
  EXPECT_EQ(window->title(), "LN_SettingVBTab_173114");
  EXPECT_EQ(window->level(), 3);
  EXPECT_EQ(window->collectionBehavior(), 0x101u);
  EXPECT_TRUE(window->responseESC());
  // The window is held by shared pointers, so closing must not release it. Tests go on using it
  // after it has closed.
  EXPECT_FALSE(window->isReleasedWhenClosed());
  // The window itself is clear and not opaque, which leaves its shape to the content view with the
  // 8 point corners. An opaque window would fill those corners in.
  EXPECT_EQ(window->backgroundColor(), NSColor::clearColor());
  EXPECT_TRUE(window->hasShadow());
  EXPECT_FALSE(window->isOpaque());
  EXPECT_TRUE(window->isMovable());
  EXPECT_TRUE(window->isMovableByWindowBackground());
  EXPECT_TRUE(window->canBecomeKeyWindow());
  auto content = std::dynamic_pointer_cast<VLBaseView>(window->contentView());
  ASSERT_TRUE(content);
  EXPECT_EQ(content->layer().cornerRadius, 8);
  EXPECT_TRUE(content->vlBackgroundColor());
  EXPECT_EQ(window->titleLabel()->stringValue(), "LN_SettingVBTab_173114");
  EXPECT_EQ(window->titleLabel()->textColor(), StarlingColor::vlPriTextColor());
  EXPECT_EQ(window->titleLabel()->font(), fontWithTypograph(3, false));
  EXPECT_EQ(window->closeButton()->accessibilityLabel(), "Close background & effects window");
  ASSERT_TRUE(window->closeButton()->image());
  EXPECT_EQ(window->closeButton()->image()->name(), "Setting_Close");

  // The page goes in before the layout runs, because its placement is part of what is measured.
  // The list passed to the layout must come back empty.
  window->setVirtualEffectsViewController(this->newPage());
  std::vector<NSLayoutConstraint> left;
  vl_layoutConstraints(content, &left);
  EXPECT_TRUE(left.empty()) << left.size();
  auto title = window->titleLabel()->frame();
  auto close = window->closeButton()->frame();
  EXPECT_EQ(title.origin, (NSPoint{16, 16}));
  EXPECT_EQ(close.maxX(), 480 - 16);
  EXPECT_EQ(close.origin.y + close.size.height / 2, title.origin.y + title.size.height / 2);
  auto page = window->virtualEffectsViewController()->view()->frame();
  // The page is 480 - 2 * 16 = 448 wide, starts 20 below the title and always ends at 628. With a
  // title ending at 36, for example, it would start at 56 and be 572 high.
  EXPECT_EQ(page, (NSRect{{16, title.maxY() + 20}, {448, 628 - title.maxY() - 20}}));
  window->closeButton()->performClick();
  EXPECT_FALSE(window->isVisible());
}

TYPED_TEST(EffectsWindowTest, TabMovesForwardShiftTabBackOtherKeysReachThePanel) {
  auto window = this->makeWindow();
  window->setVirtualEffectsViewController(this->newPage());
  window->makeKeyAndOrderFront();
  struct {
    std::uint16_t key;
    std::uint64_t flags;
    int next, previous;
    bool open;
  } cases[] = {{48, 0, 1, 0, true},
               {48, 0x20000, 1, 1, true},
               {36, 0x20000, 1, 1, true},
               {12, 0x100000, 1, 1, true},
               {53, 0x20000, 1, 1, false}};
  // The counts add up over one window, so the order of the rows matters. Tab brings next to 1,
  // Shift-Tab brings previous to 1, and the remaining keys leave both alone. The row that closes
  // the window has to come last.
  for (const auto& c : cases) {
    window->sendKeyDown(c.key, c.flags);
    EXPECT_EQ(window->nextKeyViewSelections(), c.next) << c.key;
    EXPECT_EQ(window->previousKeyViewSelections(), c.previous) << c.key;
    EXPECT_EQ(window->isVisible(), c.open) << c.key;
  }
  // The last key closed the window, so it is shown again before the second way of closing it is
  // tried.
  window->makeKeyAndOrderFront();
  window->cancelOperation();
  EXPECT_FALSE(window->isVisible());
}

TYPED_TEST(EffectsWindowTest, TheSamePageStaysNilKeepsItAndANewOneReplacesIt) {
  auto window = this->makeWindow();
  auto first = this->newPage();
  window->setVirtualEffectsViewController(first);
  auto content = window->contentView();
  // Both counts are taken once the first page is in place. Setting the same page or null must
  // change neither.
  auto subviews = content->subviews().size();
  auto reloads = first->reloadCount();
  window->setVirtualEffectsViewController(first);
  window->setVirtualEffectsViewController(nullptr);
  EXPECT_EQ(window->virtualEffectsViewController(), first);
  EXPECT_EQ(content->subviews().size(), subviews);
  EXPECT_EQ(first->reloadCount(), reloads);  // not shown again
  auto second = this->newPage();
  window->setVirtualEffectsViewController(second);
  EXPECT_EQ(first->view()->superview(), nullptr);
  EXPECT_EQ(second->view()->superview(), content);
  // The count stays the same only if the old page's view is taken out when the new one goes in.
  EXPECT_EQ(content->subviews().size(), subviews);
}

// Each pass uses a new window and delegate, so the close count starts at zero. The window must
// close whether or not the delegate gets the call.
TYPED_TEST(EffectsWindowTest, ADelegateWithoutTheMethodIsNotCalledAndClosingStillWorks) {
  for (bool implements : {true, false}) {
    auto window = this->makeWindow();
    auto delegate = std::make_shared<Delegate>();
    delegate->implements = implements;
    window->setEffectsWindowDelegate(delegate);
    window->makeKeyAndOrderFront();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(delegate->closes, implements ? 1 : 0);
  }
}

// The manager's window shows its page's sections at once: the page reloads
// as it appears, and stops what it started as the window closes.
TYPED_TEST(EffectsWindowTest, TheManagersWindowShowsTheSectionsAtOnce) {
  this->mgr()->showVirtualEffectsWindow();
  // The page is held here so that its state can still be read after the manager has closed the
  // window.
  auto page = dynamic_cast<VLVirtualEffectsMgrCore&>(*this->mgr()).pageForScene(2);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->className(), TypeParam::kPageClass);
  // The manager is the window's delegate under its process's protocol name.
  auto* core = &dynamic_cast<VLVirtualEffectsMgrCore&>(*this->mgr());
  // The main copy's own protocol is checked for that copy alone; for the other the branch is
  // discarded at compile time.
  if constexpr (TypeParam::kMain) {
    EXPECT_TRUE(dynamic_cast<VLSTVirtualEffectsWindowDelegate*>(core));
  }
  // Nothing is waited for between showing the window and this check, so the sections have to be
  // there by the time the show call returns.
  EXPECT_GE(page->numberOfSections(), 2);
  EXPECT_TRUE(page->hasAppeared());
  this->mgr()->closeVirtualEffectsWindow();
  EXPECT_FALSE(page->hasAppeared());
}
