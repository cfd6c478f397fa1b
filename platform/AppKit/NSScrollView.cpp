#include "AppKit/NSScrollView.h"

#include <algorithm>

#include "Foundation/NSNotificationCenter.h"

NSScrollView::NSScrollView(NSRect frame) : NSView(frame) {}

void NSScrollerPostPreferredStyleChangeForTesting() {
  NSNotificationCenter::defaultCenter().postNotificationName(NSPreferredScrollerStyleDidChangeNotification);
}

std::shared_ptr<NSClipView> NSScrollView::contentView() {
  if (!clip_) {
    clip_ = std::make_shared<NSClipView>(NSRect{{0, 0}, frame().size});
    clip_->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
    addSubview(clip_);
  }
  return clip_;
}

void NSScrollView::setDocumentView(std::shared_ptr<NSView> view) {
  if (document_ == view) return;
  if (document_ && document_->superview() == contentView()) document_->removeFromSuperview();
  document_ = std::move(view);
  if (document_) {
    contentView()->addSubview(document_);
    clip_->prepareDocument();
  }
}

void NSScrollView::scrollClipViewToPoint(const std::shared_ptr<NSClipView>& clip, NSPoint point) {
  if (!clip) return;
  NSSize document = document_ ? document_->frame().size : NSSize{};
  NSSize visible = clip->bounds().size;
  point.x = std::clamp(point.x, 0.0, std::max(0.0, document.width - visible.width));
  point.y = std::clamp(point.y, 0.0, std::max(0.0, document.height - visible.height));
  clip->scrollToPoint(point);
}

void NSScrollView::scrollWheel(const NSEvent& event) {
  auto clip = contentView();
  double documentHeight = document_ ? document_->frame().size.height : 0;
  double limit = std::max(0.0, documentHeight - clip->bounds().size.height);
  NSPoint origin = clip->bounds().origin;
  origin.y = std::clamp(origin.y - event.scrollingDeltaY, 0.0, limit);
  clip->scrollToPoint(origin);
  // A wheel turn is a live scroll by the user.
  NSNotificationCenter::defaultCenter().postNotificationName(NSScrollViewDidLiveScrollNotification, this);
}
