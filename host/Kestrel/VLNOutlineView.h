#pragma once

#include <functional>

#include "AppKit/NSEvent.h"
#include "AppKit/NSOutlineView.h"

// The kit's outline view: a key-down hook that may consume keys first.
class VLNOutlineView : public NSOutlineView {
 public:
  using NSOutlineView::NSOutlineView;
  // YES from the block consumes the key.
  void setInterceptKeyDownBlock(std::function<bool(const NSEvent&)> block) { intercept_ = std::move(block); }
  void keyDown(const NSEvent& event) override {
    if (intercept_ && intercept_(event)) return;
    NSOutlineView::keyDown(event);
  }
  void selectRow(long row) { selectRowIndexes(row); }
  void cleanUp() {
    intercept_ = nullptr;
    setAction(nullptr);
  }

 private:
  std::function<bool(const NSEvent&)> intercept_;
};
