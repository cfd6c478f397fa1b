#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTableView.h"

// The kit's table extensions.
class VLTableView : public NSTableView {
 public:
  using NSTableView::NSTableView;
  void selectRow(std::int64_t row) { selectRowIndexes(row, false); }
  void selectFirstRow() { selectRow(0); }
  void selectRowSafelyWithoutExtendingSelection(std::int64_t row) {
    if (row >= 0 && row < numberOfRows()) selectRowIndexes(row, false);
  }
  std::shared_ptr<NSTableRowView> latestHoveredRowView() const { return latestHovered_.lock(); }
  void setLatestHoveredRowView(const std::shared_ptr<NSTableRowView>& row) { latestHovered_ = row; }
  // The mouse location in the table's coordinates.
  NSPoint mouseLocationInView() const { return convertPointFromWindow(NSEvent::mouseLocation()); }
  // Whether the kit should zero the inter-cell spacing on arm64 by itself.
  virtual bool needAutoMakeIntercellZeroSpacingOnARM() const { return true; }
  void makeIntercellZeroSpacingOnARM() {
#if defined(__aarch64__)
    setIntercellSpacing({0, 0});
#endif
  }
  // A row view's cell: its first column's view.
  static std::shared_ptr<NSTableCellView> cellViewOfRowView(const NSTableRowView* row) {
    return row ? std::dynamic_pointer_cast<NSTableCellView>(row->viewAtColumn(0)) : nullptr;
  }

 private:
  std::weak_ptr<NSTableRowView> latestHovered_;
};
