#pragma once

#include <vector>

#include "AppKit/NSView.h"
#include "Foundation/RecordLimit.h"

// The scroll view's visible area; its bounds origin is the scroll position,
// and it posts its bounds changes.
class NSClipView : public NSView {
 public:
  explicit NSClipView(NSRect frame = {}) : NSView(frame) { setPostsBoundsChangedNotifications(true); }
  bool isFlipped() const override { return true; }
  // Recorded, the latest kMaxRecorded.
  void scrollToPoint(NSPoint point) {
    scrolls_.push_back(point);
    setBoundsOrigin(point);
  }
  const std::vector<NSPoint>& scrolledPointsForTesting() const { return scrolls_.items(); }
  bool drawsBackground() const { return drawsBackground_; }
  void setDrawsBackground(bool on) { drawsBackground_ = on; }

 private:
  bool drawsBackground_ = true;
  VLRecord<NSPoint> scrolls_;
};
