#pragma once

#include <cstdint>

#include "Starling/VLTableView.h"

// The side bar's table: arrows, space and return go to the delegate, and a
// reload selects one row with a single selection notice.
class VLSettingSideBarTableView : public VLTableView {
 public:
  using VLTableView::VLTableView;
  bool needAutoMakeIntercellZeroSpacingOnARM() const override { return false; }
  void keyDown(const NSEvent& event) override;
  using VLTableView::reloadData;
  void reloadData(std::int64_t row);
  bool tableViewSelectionDidChangeEnabled() const { return selectionDidChangeEnabled_; }

 private:
  bool selectionDidChangeEnabled_ = false;
};
