#pragma once

#include "AppKit/NSView.h"

enum class NSProgressIndicatorStyle { Bar, Spinning };

// A spinner or a bar; headless, it keeps whether it animates.
class NSProgressIndicator : public NSView {
 public:
  using NSView::NSView;
  NSProgressIndicatorStyle style() const { return style_; }
  void setStyle(NSProgressIndicatorStyle style) { style_ = style; }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }

 private:
  NSProgressIndicatorStyle style_ = NSProgressIndicatorStyle::Bar;
  bool animating_ = false;
};
