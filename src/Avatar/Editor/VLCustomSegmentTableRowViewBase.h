#pragma once

#include "AppKit/NSTableRowView.h"

// The strip's one row, which never shows a selection.
template <class Traits>
class VLCustomSegmentTableRowViewBase : public NSTableRowView {
 public:
  void drawSelectionInRect(NSRect dirtyRect) override { (void)dirtyRect; }
};
