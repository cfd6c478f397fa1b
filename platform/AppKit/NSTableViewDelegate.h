/*
 * Answers a table view's questions about its rows: the cell view to show, an optional row view,
 * the height and whether a row may be selected. Only the cell view must be overridden; the rest
 * have defaults.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Foundation/NSNotificationCenter.h"

class NSTableView;
class NSTableColumn;
class NSTableRowView;
class NSView;

class NSTableViewDelegate {
 public:
  virtual ~NSTableViewDelegate() = default;
  virtual std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& tableView, NSTableColumn* column,
                                                              std::int64_t row) = 0;
  virtual std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView& tableView, std::int64_t row) {
    (void)tableView;
    (void)row;
    /* Null means the delegate has no row view of its own. */
    return nullptr;
  }
  virtual double tableViewHeightOfRow(NSTableView& tableView, std::int64_t row) {
    (void)tableView;
    (void)row;
    return 24;
  }
  virtual bool tableViewShouldSelectRow(NSTableView& tableView, std::int64_t row) {
    (void)tableView;
    (void)row;
    return true;
  }
  virtual void tableViewSelectionDidChange(const NSNotification& notification) { (void)notification; }
};
