/*
 * Stores a size, a colour and a running flag for a spinner; starting and stopping only set the
 * flag, so repeating either call changes nothing, and no timer is involved here.
 */
#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"

// The kit's spinning activity indicator.
class VLActivityIndicator : public NSView {
 public:
  using NSView::NSView;
  double effectiveSize() const { return effectiveSize_; }
  void setEffectiveSize(double size) { effectiveSize_ = size; }
  const NSColor& foregroundColor() const { return color_; }
  void setForegroundColor(NSColor color) { color_ = std::move(color); }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }

 private:
  double effectiveSize_ = 0;
  NSColor color_;
  bool animating_ = false;
};
