#pragma once

#include "AppKit/NSView.h"

class NSTableCellView : public NSView {
 public:
  using NSView::NSView;
};
