/*
 * Holds a table column's width limits, labels and a link back to its table. A width change goes
 * through setWidth(), which has the table lay itself out again.
 */
#pragma once

#include <memory>
#include <string>

#include "Foundation/NSObject.h"

class NSTableView;

enum NSTableColumnResizingOptions : unsigned { NSTableColumnNoResizing = 0, NSTableColumnAutoresizingMask = 1 };

class NSTableColumn : public NSObject {
 public:
  explicit NSTableColumn(std::string identifier) : identifier_(std::move(identifier)) {}
  const std::string& identifier() const { return identifier_; }
  double width() const { return width_; }
  // Not below the minimum width; the table lays its cells out again.
  void setWidth(double width);
  double minWidth() const { return minWidth_; }
  // The minimum is stored first because setWidth() clamps to it: at width 100, a minimum of 150
  // widens the column to 150, while a minimum of 50 changes no width.
  void setMinWidth(double width) {
    minWidth_ = width;
    if (width_ < width) setWidth(width);
  }
  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::string& headerToolTip() const { return headerToolTip_; }
  void setHeaderToolTip(std::string tip) { headerToolTip_ = std::move(tip); }
  std::shared_ptr<NSTableView> tableView() const { return tableView_.lock(); }
  void setTableView(std::weak_ptr<NSTableView> table) { tableView_ = std::move(table); }
  unsigned resizingMask() const { return resizingMask_; }
  void setResizingMask(unsigned mask) { resizingMask_ = mask; }

 private:
  std::string identifier_;
  double width_ = 100;
  double minWidth_ = 0;
  std::string title_, headerToolTip_;
  // Weak, since the table holds its columns by shared_ptr and a strong link back would keep both
  // alive.
  std::weak_ptr<NSTableView> tableView_;
  unsigned resizingMask_ = NSTableColumnNoResizing;
};
