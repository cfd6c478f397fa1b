#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

// The kit's category on NSView: whether the view is its window's first responder.
inline bool vlIsFirstResponder(const NSView& view) {
  auto window = view.window();
  return window && window->firstResponder().get() == &view;
}
