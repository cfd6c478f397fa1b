#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

// The kit's category on NSView: keyboard focus moves to the next (previous)
// key view of the view's window; NO when it did not move.
inline bool vlSelectNextKeyView(NSView& view) {
  auto window = view.window();
  return window && window->selectNextKeyView();
}
inline bool vlSelectPreviousKeyView(NSView& view) {
  auto window = view.window();
  return window && window->selectPreviousKeyView();
}
