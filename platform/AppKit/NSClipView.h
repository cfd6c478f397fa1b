#pragma once

#include "AppKit/NSView.h"

// The scroll view's visible area; its bounds origin is the scroll position,
// and it posts its bounds changes.
class NSClipView : public NSView {
 public:
  explicit NSClipView(NSRect frame = {}) : NSView(frame) { setPostsBoundsChangedNotifications(true); }
  bool isFlipped() const override { return true; }
  void scrollToPoint(NSPoint point) { setBoundsOrigin(point); }
  bool drawsBackground() const { return drawsBackground_; }
  void setDrawsBackground(bool on) { drawsBackground_ = on; }

 private:
  bool drawsBackground_ = true;
};
