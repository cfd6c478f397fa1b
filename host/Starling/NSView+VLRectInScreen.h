#pragma once

#include "AppKit/NSGeometry.h"
#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

// The kit's frame of a view in screen points: its window's origin plus the
// offsets of the view and its superviews. A view outside a window answers
// its offsets alone.
inline NSRect rectInScreen(const NSView& view) {
  NSRect rect = view.frame();
  for (auto parent = view.superview(); parent; parent = parent->superview()) {
    rect.origin.x += parent->frame().origin.x - parent->bounds().origin.x;
    rect.origin.y += parent->frame().origin.y - parent->bounds().origin.y;
  }
  if (auto window = view.window()) {
    rect.origin.x += window->frame().origin.x;
    rect.origin.y += window->frame().origin.y;
  }
  return rect;
}
