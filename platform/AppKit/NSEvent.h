#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "AppKit/NSGeometry.h"

class NSWindow;

// An input event: virtual key code, location in the window, scroll deltas.
// The types carry the platform's numbers, so a mask bit is 1 << type.
struct NSEvent {
  enum class Type : unsigned {
    LeftMouseDown = 1,
    LeftMouseUp = 2,
    RightMouseDown = 3,
    RightMouseUp = 4,
    MouseMoved = 5,
    MouseEntered = 8,
    MouseExited = 9,
    KeyDown = 10,
    KeyUp = 11,
    FlagsChanged = 12,
    ScrollWheel = 22,
    OtherMouseDown = 25,
    OtherMouseUp = 26,
  };
  Type type = Type::KeyDown;
  std::uint16_t keyCode = 0;
  NSPoint locationInWindow;
  double scrollingDeltaX = 0;
  double scrollingDeltaY = 0;
  std::uint64_t modifierFlags = 0;  // 0x20000: Shift, 0x100000: Command
  // The window the event is for; the application sets it as it dispatches.
  const NSWindow* window = nullptr;

  static NSEvent keyDown(std::uint16_t keyCode, std::uint64_t modifierFlags = 0) {
    return {Type::KeyDown, keyCode, {}, 0, 0, modifierFlags};
  }
  static NSEvent mouse(Type type, NSPoint location) { return {type, 0, location, 0, 0}; }
  static constexpr std::uint64_t maskOf(Type type) { return std::uint64_t{1} << static_cast<unsigned>(type); }
  // The mouse's current location in screen coordinates (set by tests and the host).
  static NSPoint mouseLocation();
  static void setMouseLocationForTesting(NSPoint location);

  // Local monitors see the application's events of their mask before the
  // window does; a handler answers the event to pass on, or none to swallow
  // it. A handler may remove monitors, its own included.
  using MonitorHandler = std::function<std::optional<NSEvent>(const NSEvent&)>;
  static std::uint64_t addLocalMonitorForEventsMatchingMask(std::uint64_t mask, MonitorHandler handler);
  static void removeMonitor(std::uint64_t monitor);
  // The event after every live monitor of its type, in the order added.
  static std::optional<NSEvent> runLocalMonitors(const NSEvent& event);
};
