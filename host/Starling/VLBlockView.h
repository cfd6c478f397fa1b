#pragma once

#include <functional>

#include "AppKit/NSView.h"

// The kit's view that draws with a block, given the view's bounds.
class VLBlockView : public NSView {
 public:
  using DrawBlock = std::function<void(NSRect bounds)>;
  using NSView::NSView;
  void setDrawBlock(DrawBlock block) { block_ = std::move(block); }
  bool hasDrawBlock() const { return static_cast<bool>(block_); }
  void drawRect(NSRect dirtyRect) override {
    (void)dirtyRect;
    if (block_) block_(bounds());
  }

 private:
  DrawBlock block_;
};
