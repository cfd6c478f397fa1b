#pragma once

#include "AppKit/NSEvent.h"

// What an event-handling view (View) hands its delegate first. Both are optional.
template <class View>
class VLEventHandlingViewDelegateCore {
 public:
  virtual ~VLEventHandlingViewDelegateCore() = default;
  // YES when the delegate took the click.
  virtual bool eventHandlingView(View& view, const NSEvent& mouseDown) {
    (void)view, (void)mouseDown;
    return false;
  }
  // Adds the cursor rectangles of the second view.
  virtual void eventHandlingView(View& view, View& resetCursorRects) { (void)view, (void)resetCursorRects; }
};
