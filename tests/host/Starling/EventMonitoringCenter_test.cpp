/*
 * Sends events through the shared application and checks which of them reach the registered
 * monitors, and that removal, by the monitor itself or by a reset, ends delivery. The monitor list
 * is shared too, so each test leaves it empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Starling/Controls.h"
#include "Starling/NSEventMonitoringCenter.h"

TEST(EventMonitoringCenterTest, MonitorsSeeMouseDownsOnlyAndMayRemoveThemselves) {
  auto window = NSWindow::make({{0, 0}, {100, 100}}, NSWindowStyleMaskTitled);
  std::vector<NSEvent::Type> seen;
  // Captured by reference, because the id exists only once addMonitor has returned, while the
  // handler needs it later to remove itself.
  std::string id;
  id = NSEventMonitoringCenter::addMonitor([&](const NSEvent& e) -> std::optional<NSEvent> {
    seen.push_back(e.type);
    if (e.type == NSEvent::Type::OtherMouseDown) NSEventMonitoringCenter::removeMonitor(id);
    return e;
  });
  EXPECT_EQ(NSEventMonitoringCenter::monitorIDs(), std::vector<std::string>{id});
  for (auto type : {NSEvent::Type::MouseMoved, NSEvent::Type::LeftMouseDown, NSEvent::Type::LeftMouseUp,
                    NSEvent::Type::RightMouseDown, NSEvent::Type::KeyDown, NSEvent::Type::OtherMouseDown,
                    NSEvent::Type::LeftMouseDown})
    NSApplication::shared().sendEvent(NSEvent::mouse(type, {5, 5}), window);
  // Seven events go in and three are heard: the move, the mouse up and the key down are passed
  // over, and the second left mouse down comes after the removal.
  EXPECT_EQ(seen, (std::vector<NSEvent::Type>{NSEvent::Type::LeftMouseDown, NSEvent::Type::RightMouseDown,
                                              NSEvent::Type::OtherMouseDown}));
  EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
}

TEST(EventMonitoringCenterTest, AResetRemovesEveryMonitor) {
  int heard = 0;
  auto handler = [&](const NSEvent& e) -> std::optional<NSEvent> {
    ++heard;
    return e;
  };
  auto first = NSEventMonitoringCenter::addMonitor(handler);
  auto second = NSEventMonitoringCenter::addMonitor(handler);
  EXPECT_NE(first, second);
  starling_controls::reset();
  EXPECT_TRUE(NSEventMonitoringCenter::monitorIDs().empty());
  NSApplication::shared().sendEvent(NSEvent::mouse(NSEvent::Type::LeftMouseDown, {}), nullptr);
  EXPECT_EQ(heard, 0);
}
