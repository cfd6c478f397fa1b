#pragma once

#include "AppKit/NSTableRowView.h"

// The kit's table row view; it draws no selection of its own.
class VLBaseTableRowView : public NSTableRowView {
 public:
  using NSTableRowView::NSTableRowView;
};
