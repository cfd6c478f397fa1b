#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"

// The kit's separator line: a colour and a line width.
class PVLLine : public NSView {
 public:
  using NSView::NSView;
  const NSColor& lineColor() const { return color_; }
  void setLineColor(NSColor color) { color_ = std::move(color); }
  double lineWidth() const { return width_; }
  void setLineWidth(double width) { width_ = width; }

 private:
  NSColor color_;
  double width_ = 1;
};
