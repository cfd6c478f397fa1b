#pragma once

#include "AppKit/NSEvent.h"

class VLVEEventHandlingView;

// What an event-handling view hands its delegate first. Both are optional.
class VLVEEventHandlingViewDelegate {
 public:
  virtual ~VLVEEventHandlingViewDelegate() = default;
  // YES when the delegate took the click.
  virtual bool eventHandlingView(VLVEEventHandlingView& view, const NSEvent& mouseDown) {
    (void)view, (void)mouseDown;
    return false;
  }
  // Adds the cursor rectangles of the second view.
  virtual void eventHandlingView(VLVEEventHandlingView& view, VLVEEventHandlingView& resetCursorRects) {
    (void)view, (void)resetCursorRects;
  }
};
