#pragma once

#include <functional>

#include "Starling/VLBaseView.h"

// A container whose whole area is one button: it takes every hit inside it,
// whatever lies under the pointer, and runs onClick when the press is
// released inside it.
class VLVEActionContainerView : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;
  const std::function<void()>& onClick() const { return onClick_; }
  void setOnClick(std::function<void()> block) { onClick_ = std::move(block); }

  std::shared_ptr<NSView> hitTest(NSPoint point) override {
    return VLBaseView::hitTest(point) ? std::static_pointer_cast<NSView>(shared_from_this()) : nullptr;
  }
  // Swallowed: a press never reaches the views behind or the next responder.
  void mouseDown(const NSEvent&) override {}
  void mouseUp(const NSEvent& event) override {
    NSPoint at = convertPointFromWindow(event.locationInWindow);
    if (onClick_ && NSMouseInRect(at, bounds(), isFlipped())) onClick_();
  }

 private:
  std::function<void()> onClick_;
};
// The main process's copy.
class VLSTVirtualEffectsActionContainerView : public VLVEActionContainerView {
 public:
  using VLVEActionContainerView::VLVEActionContainerView;
};
