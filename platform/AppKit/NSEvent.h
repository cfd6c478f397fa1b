#pragma once

#include <cstdint>

#include "AppKit/NSGeometry.h"

// An input event: virtual key code, location in the window, scroll deltas.
struct NSEvent {
  enum class Type { KeyDown, MouseMoved, MouseEntered, MouseExited, ScrollWheel, LeftMouseDown };
  Type type = Type::KeyDown;
  std::uint16_t keyCode = 0;
  NSPoint locationInWindow;
  double scrollingDeltaX = 0;
  double scrollingDeltaY = 0;
  std::uint64_t modifierFlags = 0;  // 0x20000: Shift

  static NSEvent keyDown(std::uint16_t keyCode, std::uint64_t modifierFlags = 0) {
    return {Type::KeyDown, keyCode, {}, 0, 0, modifierFlags};
  }
  static NSEvent mouse(Type type, NSPoint location) { return {type, 0, location, 0, 0}; }
  // The mouse's current location in screen coordinates (set by tests and the host).
  static NSPoint mouseLocation();
  static void setMouseLocationForTesting(NSPoint location);
};
