#pragma once

#include <memory>

#include "AppKit/NSClipView.h"
#include "AppKit/NSView.h"

inline constexpr const char* NSScrollViewDidLiveScrollNotification = "NSScrollViewDidLiveScrollNotification";

class NSScrollView : public NSView {
 public:
  explicit NSScrollView(NSRect frame = {});
  // The clip view is made on first use, as a subview filling the scroll view.
  std::shared_ptr<NSClipView> contentView();
  std::shared_ptr<NSView> documentView() const { return document_; }
  void setDocumentView(std::shared_ptr<NSView> view);
  // Scrolls the document so that its point is at the clip view's origin.
  void scrollToPoint(NSPoint point) { contentView()->scrollToPoint(point); }
  // The document's visible part, in the clip view's (flipped) coordinates.
  NSRect documentVisibleRect() { return contentView()->bounds(); }
  // Scrolls by the wheel's vertical delta (positive towards the top), kept
  // within the document.
  void scrollWheel(const NSEvent& event) override;
  bool drawsBackground() const { return drawsBackground_; }
  void setDrawsBackground(bool on) { drawsBackground_ = on; }
  bool hasVerticalScroller() const { return hasVerticalScroller_; }
  void setHasVerticalScroller(bool on) { hasVerticalScroller_ = on; }
  bool autohidesScrollers() const { return autohidesScrollers_; }
  void setAutohidesScrollers(bool on) { autohidesScrollers_ = on; }

 private:
  std::shared_ptr<NSClipView> clip_;
  std::shared_ptr<NSView> document_;
  bool drawsBackground_ = true;
  bool hasVerticalScroller_ = false;
  bool autohidesScrollers_ = false;
};
