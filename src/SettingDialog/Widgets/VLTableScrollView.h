#pragma once

#include <cstdint>
#include <memory>

#include "AppKit/NSTableView.h"
#include "Starling/VLTrackingScrollView.h"

// A scroll view for a short table: it grows with the rows up to maxLines and
// then scrolls, and hands the wheel on to the page around it when the table
// can scroll no further that way. The owner sets the table and also makes it
// the document view.
class VLTableScrollView : public VLTrackingScrollView {
 public:
  // initWithFrame:.
  explicit VLTableScrollView(NSRect frame = {});

  NSSize intrinsicContentSize() const;
  void scrollWheel(const NSEvent& event) override;

  const std::shared_ptr<NSTableView>& tableView() const { return tableView_; }
  void setTableView(std::shared_ptr<NSTableView> tableView) { tableView_ = std::move(tableView); }
  std::uint64_t maxLines() const { return maxLines_; }
  // At least 1.
  void setMaxLines(std::uint64_t maxLines) { maxLines_ = maxLines ? maxLines : 1; }

 private:
  std::shared_ptr<NSTableView> tableView_;
  std::uint64_t maxLines_ = 7;
};
