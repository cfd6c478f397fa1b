#pragma once

#include "AppKit/NSTableRowView.h"

// The strip's one row, which never shows a selection; each copy's row is a
// class of its own name.
class VLCustomSegmentTableRowViewBase : public NSTableRowView {
 public:
  void drawSelectionInRect(NSRect dirtyRect) override { (void)dirtyRect; }
};
