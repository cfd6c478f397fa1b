#pragma once

#include <cstdint>

#include "AppKit/NSTableViewDelegate.h"

// The strip's table reports the column a click or an arrow key chose.
template <class Copy>
class VLCustomSegmentTableViewDelegateBase : public NSTableViewDelegate {
 public:
  using Self = typename Copy::SegmentTableViewDelegate;
  using TableView = typename Copy::SegmentTableView;
  virtual bool respondsToTableViewDidSelectColumn() const { return false; }
  virtual void tableViewDidSelectColumn(TableView& tableView, std::int64_t column) { (void)tableView, (void)column; }
};
