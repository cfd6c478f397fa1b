#pragma once

#include "AppKit/NSView.h"

// The kit's table row view; it draws no selection of its own.
class VLBaseTableRowView : public NSView {
 public:
  using NSView::NSView;
};
