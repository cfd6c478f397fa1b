/*
 * Checks, once for each of two mask classes, which key and pointer events get past a mask laid
 * over part of a window. SetUp builds the view tree but leaves the mask out; cover() puts it in,
 * and passes() then sends an event through the test API to see whether it survives. Key results
 * hinge on the event's window and on where focus sits, so the tests place focus before they ask.
 * Two further tests follow the event monitors through adding and removal, and the layer colour
 * through an appearance change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "CopyNames.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"
#include "support/VeltModuleTest.h"
#include "testing/Effects/AvatarTilesTestApi.h"

namespace {

// A field the keyboard can reach.
class Field : public NSView {
 public:
  using NSView::NSView;
  bool acceptsFirstResponder() const override { return true; }
};

// The Command modifier bit of an event's flags; with it set, a key goes through even while focus
// is in the covered page.
constexpr std::uint64_t kCommand = 0x100000;

// A window with the host's page (a field in it, the mask over it) beside a
// field of its own, and another window; the mask of either copy.
template <class Mask>
class AvatarWindowMaskTest : public VeltModuleTest {
 protected:
  // The mask gets a layer here but no superview, so each test decides when covering starts and can
  // look at the state before it.
  void SetUp() override {
    VeltModuleTest::SetUp();
    window->setContentView(content);
    content->addSubview(page);
    content->addSubview(outside);
    page->addSubview(pageField);
    window->makeKeyAndOrderFront();
    mask->setWantsLayer(true);
  }
  // The appearance belongs to the shared application, not to the fixture, so a dark one left set
  // would carry over into the next test.
  void TearDown() override {
    NSApplication::shared().setAppearance(nullptr);
    VeltModuleTest::TearDown();
  }
  // Takes the page's bounds, 300 by 300, which leaves the strip from x = 300 to 500, where the
  // outside field sits, uncovered.
  void cover() {
    mask->setFrame(page->bounds());
    page->addSubview(mask);
  }
  // Starts from a key-down and overwrites the type, so key-up and modifier events share one
  // builder; the window decides whose mask the event concerns.
  static NSEvent key(NSEvent::Type type, const NSWindow* in, std::uint64_t flags = 0) {
    NSEvent event = NSEvent::keyDown(0, flags);
    event.type = type;
    event.window = in;
    return event;
  }
  static NSEvent pointer(NSPoint where, const NSWindow* in) {
    NSEvent event = NSEvent::mouse(NSEvent::Type::MouseMoved, where);
    event.window = in;
    return event;
  }
  // Names no mask: the answer depends on what is installed at that moment, which lets the same
  // call serve before and after a removal.
  bool passes(const NSEvent& event) { return velt_testing::AvatarWindowMaskTestApi::reaches(event); }

  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {500, 300}}, NSWindowStyleMaskTitled);
  std::shared_ptr<NSWindow> other = NSWindow::make({{0, 0}, {100, 100}}, NSWindowStyleMaskTitled);
  std::shared_ptr<NSView> content = std::make_shared<NSView>(NSRect{{0, 0}, {500, 300}});
  std::shared_ptr<NSView> page = std::make_shared<NSView>(NSRect{{0, 0}, {300, 300}});
  std::shared_ptr<Field> pageField = std::make_shared<Field>(NSRect{{10, 10}, {100, 20}});
  std::shared_ptr<Field> outside = std::make_shared<Field>(NSRect{{350, 10}, {100, 20}});
  std::shared_ptr<Mask> mask = std::make_shared<Mask>();
};
using Masks = ::testing::Types<VLVEAvatarWindowMaskView, VLSTVirtualEffectsAvatarWindowMaskView>;
TYPED_TEST_SUITE(AvatarWindowMaskTest, Masks, CopyNames<VLSTVirtualEffectsAvatarWindowMaskView>);

TYPED_TEST(AvatarWindowMaskTest, SwallowsWhatReachesTheCoveredPageAndPassesTheRest) {
  // Focus has to be in the page before covering, or the empty first responder below would prove
  // nothing.
  ASSERT_TRUE(this->window->makeFirstResponder(this->pageField));
  this->cover();
  // Coming in takes the keyboard out of the page.
  EXPECT_EQ(this->window->firstResponder(), nullptr);
  // Covering cleared the focus, and the swallowed key cases need it back under the mask.
  this->window->makeFirstResponder(this->pageField);
  const NSWindow* w = this->window.get();
  struct Case {
    const char* name;
    NSEvent event;
    bool passes;
  };
  // The page is 300 wide, so x = 50 lies under the mask and x = 400 beside it. The last case
  // repeats (50, 50) with another window, so the window alone makes the difference.
  const Case cases[] = {
      {"typing into the this->page", this->key(NSEvent::Type::KeyDown, w), false},
      {"a key let go in the this->page", this->key(NSEvent::Type::KeyUp, w), false},
      {"a modifier in the this->page", this->key(NSEvent::Type::FlagsChanged, w), false},
      {"a Command shortcut", this->key(NSEvent::Type::KeyDown, w, kCommand), true},
      {"a key of another this->window", this->key(NSEvent::Type::KeyDown, this->other.get()), true},
      {"the pointer over the this->mask", this->pointer({50, 50}, w), false},
      {"the pointer beside it", this->pointer({400, 50}, w), true},
      {"the pointer in another this->window", this->pointer({50, 50}, this->other.get()), true},
  };
  for (const auto& c : cases) EXPECT_EQ(this->passes(c.event), c.passes) << c.name;

  // Focus outside the covered page types on.
  this->window->makeFirstResponder(this->outside);
  EXPECT_TRUE(this->passes(this->key(NSEvent::Type::KeyDown, w)));
  // Focus returns to the page so that hiding, not focus, is what lets the next key through.
  this->window->makeFirstResponder(this->pageField);

  // Hidden, it lets everything through.
  this->mask->setHidden(true);
  EXPECT_TRUE(this->passes(this->key(NSEvent::Type::KeyDown, w)));
  EXPECT_TRUE(this->passes(this->pointer({50, 50}, w)));
  this->mask->setHidden(false);

  // Without a window or superview a mask decides nothing.
  TypeParam loose;
  // A filter hands back the event to let it go on and an empty result to swallow it.
  EXPECT_TRUE(loose.filterKeyEvent(this->key(NSEvent::Type::KeyDown, w)).has_value());
  EXPECT_TRUE(loose.filterPointerEvent(this->pointer({1, 1}, w)).has_value());

  // The clicks, scrolls and keys that land on it end there.
  EXPECT_TRUE(this->mask->acceptsFirstMouse(nullptr));
  // A drag that starts on the mask must not move the window, and the mask must not take the focus
  // it keeps from the page.
  EXPECT_FALSE(this->mask->mouseDownCanMoveWindow());
  EXPECT_FALSE(this->mask->acceptsFirstResponder());
  EXPECT_FALSE(this->mask->canBecomeKeyView());
}

TYPED_TEST(AvatarWindowMaskTest, MonitorsComeOnceWithTheWindowAndGoWithIt) {
  EXPECT_FALSE(this->mask->mouseTrackingMonitor());
  this->cover();
  auto pointerMonitor = this->mask->mouseTrackingMonitor();
  auto keyMonitor = this->mask->keyEventMonitor();
  ASSERT_TRUE(pointerMonitor && keyMonitor);
  this->mask->viewDidMoveToWindow();  // a second arrival adds none
  // Compared with the monitors saved earlier, so replacing them would fail as well as losing them.
  EXPECT_EQ(this->mask->mouseTrackingMonitor(), pointerMonitor);
  EXPECT_EQ(this->mask->keyEventMonitor(), keyMonitor);

  this->mask->removeFromSuperview();
  EXPECT_FALSE(this->mask->mouseTrackingMonitor());
  EXPECT_FALSE(this->mask->keyEventMonitor());
  // With focus in the page this key would be swallowed if the key monitor had outlived the
  // removal.
  this->window->makeFirstResponder(this->pageField);
  EXPECT_TRUE(this->passes(this->key(NSEvent::Type::KeyDown, this->window.get())));

  this->cover();
  // The same mask object must install its monitors again when it returns to a window.
  EXPECT_TRUE(this->mask->keyEventMonitor());
  EXPECT_FALSE(this->passes(this->pointer({50, 50}, this->window.get())));
}

TYPED_TEST(AvatarWindowMaskTest, TheVeilFollowsTheAppearance) {
  this->cover();
  ASSERT_TRUE(this->mask->layer().backgroundColor);
  EXPECT_EQ(*this->mask->layer().backgroundColor, NSColor::colorWithWhite(1.0, 0.5));
  NSApplication::shared().setAppearance(NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua));
  // Called by hand after the switch to dark; the veil stays white and its alpha drops from 0.5 to
  // 0.3.
  this->mask->viewDidChangeEffectiveAppearance();
  EXPECT_EQ(*this->mask->layer().backgroundColor, NSColor::colorWithWhite(1.0, 0.3));

  // Without a layer nothing is coloured.
  auto plain = std::make_shared<TypeParam>();
  // This one is in the window like the mask, but setWantsLayer was not called on it, so its colour
  // stays unset.
  this->page->addSubview(plain);
  EXPECT_FALSE(plain->layer().backgroundColor);
}

}  // namespace
