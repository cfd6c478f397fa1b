/*
 * Sends mouse events through the shared application to a window holding two nested views, and
 * checks which view hears them and at what local point. The fixture nests the views before the
 * test body runs, and they log what they receive as strings. Other tests use the same window for
 * point conversion, event monitors, cursor rects and minimising.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSApplication.h"
#include "AppKit/NSCursor.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

namespace {
// Records the mouse events that reach it.
class Recorder : public NSView {
 public:
  using NSView::NSView;
  void mouseDown(const NSEvent& e) override { heard.push_back("down " + at(e)); }
  void rightMouseDown(const NSEvent& e) override { heard.push_back("right " + at(e)); }
  void mouseMoved(const NSEvent& e) override { heard.push_back("moved " + at(e)); }
  void resetCursorRects() override { addCursorRect(bounds(), NSCursor::crosshairCursor()); }
  std::string at(const NSEvent& e) const {
    // A null view stands for window coordinates, so the logged point is in this view's own space;
    // the casts drop any fraction.
    auto p = convertPointFromView(e.locationInWindow, nullptr);
    return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
  }
  std::vector<std::string> heard;
};

class EventDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two origins add up, so inner covers window x 60 to 90 and y 50 to 70. The expected
    // points below rest on that.
    outer->setFrame({{50, 40}, {200, 100}});
    inner->setFrame({{10, 10}, {30, 20}});
    window->contentView()->addSubview(outer);
    outer->addSubview(inner);
  }
  void send(NSEvent::Type type, NSPoint inWindow) {
    NSApplication::shared().sendEvent(NSEvent::mouse(type, inWindow), window);
  }
  std::shared_ptr<NSWindow> window = NSWindow::make({{100, 100}, {400, 300}}, NSWindowStyleMaskTitled);
  std::shared_ptr<Recorder> outer = std::make_shared<Recorder>();
  std::shared_ptr<Recorder> inner = std::make_shared<Recorder>();
};
}  // namespace

TEST_F(EventDispatchTest, AClickGoesToTheDeepestShownViewUnderIt) {
  send(NSEvent::Type::LeftMouseDown, {65, 55});
  send(NSEvent::Type::LeftMouseDown, {55, 45});
  send(NSEvent::Type::RightMouseDown, {240, 130});
  EXPECT_EQ(inner->heard, std::vector<std::string>{"down 5,5"});
  EXPECT_EQ(outer->heard, (std::vector<std::string>{"down 5,5", "right 190,90"}));
  // With inner hidden the same click falls to outer, where 65 - 50 and 55 - 40 give 15,15.
  inner->setHidden(true);
  send(NSEvent::Type::LeftMouseDown, {65, 55});
  EXPECT_EQ(outer->heard.back(), "down 15,15");
  // Elsewhere the content view has it, and no view below it hears.
  send(NSEvent::Type::LeftMouseDown, {10, 10});
  EXPECT_EQ(outer->heard.size(), 3u);
}

TEST_F(EventDispatchTest, PointsConvertBothWaysThroughTheWindow) {
  NSPoint p{5, 7};
  auto inWindow = inner->convertPointToView(p, nullptr);
  EXPECT_EQ(inWindow, (NSPoint{65, 57}));
  EXPECT_EQ(inner->convertPointFromView(inWindow, nullptr), p);
  EXPECT_EQ(outer->convertPointFromView(p, inner.get()), (NSPoint{15, 17}));
  // The window's origin (100, 100) is added to (65, 57).
  EXPECT_EQ(window->convertRectToScreen({inWindow, {0, 0}}).origin, (NSPoint{165, 157}));
}

TEST_F(EventDispatchTest, MonitorsSeeTheirEventsFirstAndMaySwallowOrLeave) {
  std::vector<std::string> seen;
  std::uint64_t self = 0;
  // The handler captures self by reference because the id is known only once this call returns; it
  // is read later, when an event arrives.
  self = NSEvent::addLocalMonitorForEventsMatchingMask(NSEvent::maskOf(NSEvent::Type::LeftMouseDown),
                                                       [&](const NSEvent& e) -> std::optional<NSEvent> {
                                                         seen.push_back("once");
                                                         // Removing the monitor from inside its own call must
                                                         // not lose the event: both clicks still reach outer,
                                                         // but only the first is seen here.
                                                         NSEvent::removeMonitor(self);
                                                         return e;
                                                       });
  auto swallow = NSEvent::addLocalMonitorForEventsMatchingMask(NSEvent::maskOf(NSEvent::Type::RightMouseDown),
                                                               [&](const NSEvent&) -> std::optional<NSEvent> {
                                                                 seen.push_back("swallowed");
                                                                 return std::nullopt;
                                                               });
  send(NSEvent::Type::LeftMouseDown, {55, 45});
  send(NSEvent::Type::LeftMouseDown, {55, 45});
  send(NSEvent::Type::RightMouseDown, {55, 45});
  send(NSEvent::Type::MouseMoved, {55, 45});
  EXPECT_EQ(seen, (std::vector<std::string>{"once", "swallowed"}));
  // The right click is absent because its monitor returned nullopt; the move matches neither mask
  // and passes straight through.
  EXPECT_EQ(outer->heard, (std::vector<std::string>{"down 5,5", "down 5,5", "moved 5,5"}));
  // The handler refers to the local seen, so it must not stay registered after the test returns.
  NSEvent::removeMonitor(swallow);
}

TEST_F(EventDispatchTest, CursorRectsAreRebuiltWhenTheWindowIsTold) {
  outer->addCursorRect({{0, 0}, {1, 1}}, NSCursor::arrowCursor());
  // The rebuild drops the arrow rect added by hand and calls resetCursorRects, leaving just the
  // crosshair over the bounds.
  window->invalidateCursorRectsForView(outer.get());
  ASSERT_EQ(outer->cursorRects().size(), 1u);
  EXPECT_EQ(outer->cursorRects()[0].rect, outer->bounds());
  EXPECT_EQ(outer->cursorRects()[0].cursor, NSCursor::crosshairCursor());
}

TEST_F(EventDispatchTest, AMinimisedWindowIsNotVisible) {
  window->makeKeyAndOrderFront();
  window->miniaturize();
  EXPECT_FALSE(window->isVisible());
  window->deminiaturize();
  EXPECT_TRUE(window->isVisible());
}
