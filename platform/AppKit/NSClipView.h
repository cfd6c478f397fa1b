#pragma once

#include "AppKit/NSView.h"

// The scroll view's visible area; its bounds origin is the scroll position.
class NSClipView : public NSView {
 public:
  using NSView::NSView;
  bool isFlipped() const override { return true; }
  void scrollToPoint(NSPoint point) { setBoundsOrigin(point); }
};
