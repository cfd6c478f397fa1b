#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSApplication.h"
#include "AppKit/NSAppearance.h"
#include "AppKit/NSWindow.h"
#include "VirtualEffects/View/VLVEAvatarWindowMaskView.h"
#include "support/VeltModuleTest.h"

namespace {

// A field the keyboard can reach.
class Field : public NSView {
 public:
  using NSView::NSView;
  bool acceptsFirstResponder() const override { return true; }
};

constexpr std::uint64_t kCommand = 0x100000;

// A window with the host's page (a field in it, the mask over it) beside a
// field of its own, and another window.
class AvatarWindowMaskTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    window->setContentView(content);
    content->addSubview(page);
    content->addSubview(outside);
    page->addSubview(pageField);
    window->makeKeyAndOrderFront();
    mask->setWantsLayer(true);
  }
  void TearDown() override {
    NSApplication::shared().setAppearance(nullptr);
    VeltModuleTest::TearDown();
  }
  void cover() {
    mask->setFrame(page->bounds());
    page->addSubview(mask);
  }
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
  bool passes(const NSEvent& event) { return NSEvent::runLocalMonitors(event).has_value(); }

  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {500, 300}}, NSWindowStyleMaskTitled);
  std::shared_ptr<NSWindow> other = NSWindow::make({{0, 0}, {100, 100}}, NSWindowStyleMaskTitled);
  std::shared_ptr<NSView> content = std::make_shared<NSView>(NSRect{{0, 0}, {500, 300}});
  std::shared_ptr<NSView> page = std::make_shared<NSView>(NSRect{{0, 0}, {300, 300}});
  std::shared_ptr<Field> pageField = std::make_shared<Field>(NSRect{{10, 10}, {100, 20}});
  std::shared_ptr<Field> outside = std::make_shared<Field>(NSRect{{350, 10}, {100, 20}});
  std::shared_ptr<VLVEAvatarWindowMaskView> mask = std::make_shared<VLVEAvatarWindowMaskView>();
};

TEST_F(AvatarWindowMaskTest, SwallowsWhatReachesTheCoveredPageAndPassesTheRest) {
  ASSERT_TRUE(window->makeFirstResponder(pageField));
  cover();
  // Coming in takes the keyboard out of the page.
  EXPECT_EQ(window->firstResponder(), nullptr);
  window->makeFirstResponder(pageField);
  const NSWindow* w = window.get();
  struct Case {
    const char* name;
    NSEvent event;
    bool passes;
  };
  const Case cases[] = {
      {"typing into the page", key(NSEvent::Type::KeyDown, w), false},
      {"a key let go in the page", key(NSEvent::Type::KeyUp, w), false},
      {"a modifier in the page", key(NSEvent::Type::FlagsChanged, w), false},
      {"a Command shortcut", key(NSEvent::Type::KeyDown, w, kCommand), true},
      {"a key of another window", key(NSEvent::Type::KeyDown, other.get()), true},
      {"the pointer over the mask", pointer({50, 50}, w), false},
      {"the pointer beside it", pointer({400, 50}, w), true},
      {"the pointer in another window", pointer({50, 50}, other.get()), true},
  };
  for (const auto& c : cases) EXPECT_EQ(passes(c.event), c.passes) << c.name;

  // Focus outside the covered page types on.
  window->makeFirstResponder(outside);
  EXPECT_TRUE(passes(key(NSEvent::Type::KeyDown, w)));
  window->makeFirstResponder(pageField);

  // Hidden, it lets everything through.
  mask->setHidden(true);
  EXPECT_TRUE(passes(key(NSEvent::Type::KeyDown, w)));
  EXPECT_TRUE(passes(pointer({50, 50}, w)));
  mask->setHidden(false);

  // Without a window or superview a mask decides nothing.
  VLVEAvatarWindowMaskView loose;
  EXPECT_TRUE(loose.filterKeyEvent(key(NSEvent::Type::KeyDown, w)).has_value());
  EXPECT_TRUE(loose.filterPointerEvent(pointer({1, 1}, w)).has_value());

  // The clicks, scrolls and keys that land on it end there.
  EXPECT_TRUE(mask->acceptsFirstMouse(nullptr));
  EXPECT_FALSE(mask->mouseDownCanMoveWindow());
  EXPECT_FALSE(mask->acceptsFirstResponder());
  EXPECT_FALSE(mask->canBecomeKeyView());
}

TEST_F(AvatarWindowMaskTest, MonitorsComeOnceWithTheWindowAndGoWithIt) {
  EXPECT_FALSE(mask->mouseTrackingMonitor());
  cover();
  auto pointerMonitor = mask->mouseTrackingMonitor();
  auto keyMonitor = mask->keyEventMonitor();
  ASSERT_TRUE(pointerMonitor && keyMonitor);
  mask->viewDidMoveToWindow();  // a second arrival adds none
  EXPECT_EQ(mask->mouseTrackingMonitor(), pointerMonitor);
  EXPECT_EQ(mask->keyEventMonitor(), keyMonitor);

  mask->removeFromSuperview();
  EXPECT_FALSE(mask->mouseTrackingMonitor());
  EXPECT_FALSE(mask->keyEventMonitor());
  window->makeFirstResponder(pageField);
  EXPECT_TRUE(passes(key(NSEvent::Type::KeyDown, window.get())));

  cover();
  EXPECT_TRUE(mask->keyEventMonitor());
  EXPECT_FALSE(passes(pointer({50, 50}, window.get())));
}

TEST_F(AvatarWindowMaskTest, TheVeilFollowsTheAppearance) {
  cover();
  ASSERT_TRUE(mask->layer().backgroundColor);
  EXPECT_EQ(*mask->layer().backgroundColor, NSColor::colorWithWhite(1.0, 0.5));
  NSApplication::shared().setAppearance(NSAppearance::appearanceNamed(NSAppearanceNameDarkAqua));
  mask->viewDidChangeEffectiveAppearance();
  EXPECT_EQ(*mask->layer().backgroundColor, NSColor::colorWithWhite(1.0, 0.3));

  // Without a layer nothing is coloured.
  auto plain = std::make_shared<VLVEAvatarWindowMaskView>();
  page->addSubview(plain);
  EXPECT_FALSE(plain->layer().backgroundColor);
}

}  // namespace
