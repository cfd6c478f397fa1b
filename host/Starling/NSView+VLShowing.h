#pragma once

#include "AppKit/NSView.h"
#include "AppKit/NSWindow.h"

// The kit's test whether a view is on screen: in a visible window, with
// neither it nor any superview hidden.
inline bool vl_isShowing(const NSView& view) {
  auto window = view.window();
  if (!window || !window->isVisible()) return false;
  for (const NSView* v = &view; v; v = v->superview().get())
    if (v->isHidden()) return false;
  return true;
}
