#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSAccessibility.h"
#include "AppKit/NSEvent.h"
#include "AppKit/NSTableView.h"

// The strip's table: one row, a column per segment. A click reports the
// column under the pointer after the table's own handling; left and right
// step from the table's index, which the strip keeps on its selection.
template <class Copy>
class VLCustomSegmentTableViewBase : public NSTableView {
 public:
  using Self = typename Copy::SegmentTableView;
  using Delegate = typename Copy::SegmentTableViewDelegate;
  static constexpr std::uint16_t kLeftArrowKey = 123;
  static constexpr std::uint16_t kRightArrowKey = 124;

  VLCustomSegmentTableViewBase() {
    setAccessibilityElement(true);
    setAccessibilityRole(NSAccessibilityTableRole);
  }

  std::int64_t oldSelectIndex() const { return oldSelectIndex_; }
  void setOldSelectIndex(std::int64_t index) { oldSelectIndex_ = index; }
  std::shared_ptr<Delegate> segmentDelegate() const { return std::dynamic_pointer_cast<Delegate>(delegate()); }

  void mouseDown(const NSEvent& event) override {
    auto column = columnAtPoint(convertPointFromWindow(event.locationInWindow));
    NSTableView::mouseDown(event);
    auto d = segmentDelegate();
    if (column == -1 || !d || !d->respondsToTableViewDidSelectColumn()) return;
    oldSelectIndex_ = column;
    d->tableViewDidSelectColumn(self(), column);
  }
  void keyDown(const NSEvent& event) override {
    std::int64_t step = 0;
    auto count = static_cast<std::int64_t>(tableColumns().size());
    if (event.keyCode == kLeftArrowKey && oldSelectIndex_ > 0) step = -1;
    if (event.keyCode == kRightArrowKey && oldSelectIndex_ < count - 1) step = 1;
    if (step == 0) return NSTableView::keyDown(event);
    oldSelectIndex_ += step;
    auto d = segmentDelegate();
    if (!d || !d->respondsToTableViewDidSelectColumn()) return NSTableView::keyDown(event);
    d->tableViewDidSelectColumn(self(), oldSelectIndex_);
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  std::int64_t oldSelectIndex_ = 0;
};
