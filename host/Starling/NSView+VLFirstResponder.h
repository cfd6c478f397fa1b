#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

// The kit's category on NSView: whether the view is its window's first responder.
inline bool vlIsFirstResponder(const NSView& view) {
  auto window = view.window();
  return window && window->firstResponder().get() == &view;
}

// Makes the view its window's first responder when it has a window and takes focus.
inline bool makeFirstResponderIfPossible(const std::shared_ptr<NSView>& view) {
  auto window = view ? view->window() : nullptr;
  return window && view->acceptsFirstResponder() && window->makeFirstResponder(view);
}
