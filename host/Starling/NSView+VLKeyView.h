#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

// The kit's category on NSView: keyboard focus moves to the next key view of
// the view's window.
inline void vlSelectNextKeyView(NSView& view) {
  if (auto window = view.window()) window->selectNextKeyView();
}
