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
    if (point == bounds().origin) return;
    setBoundsOrigin(point);
    prepareDocument();
  }
  void resizeSubviewsWithOldSize(NSSize oldSize) override {
    NSView::resizeSubviewsWithOldSize(oldSize);
    prepareDocument();
  }
  // Tells the document view what of it shows now.
  void prepareDocument() {
    if (subviews().empty()) return;
    auto document = subviews().front();
    document->prepareContentInRect(document->visibleRect());
  }
  const std::vector<NSPoint>& scrolledPointsForTesting() const { return scrolls_.items(); }
  bool drawsBackground() const { return drawsBackground_; }
  void setDrawsBackground(bool on) { drawsBackground_ = on; }

 private:
  bool drawsBackground_ = true;
  VLRecord<NSPoint> scrolls_;
};
