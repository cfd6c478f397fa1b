#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"

// A view that fills itself with a background colour, its corners rounded by
// the kit's corner type.
class VLBackgroundView : public NSView {
 public:
  using NSView::NSView;
  const NSColor& backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(NSColor color) {
    backgroundColor_ = color;
    setWantsLayer(true);
    layer().backgroundColor = std::move(color);
  }
  int cornerType() const { return cornerType_; }
  void setCornerType(int type) { cornerType_ = type; }

 private:
  NSColor backgroundColor_;
  int cornerType_ = 0;
};
