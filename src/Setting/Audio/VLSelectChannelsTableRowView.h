#pragma once

#include "AppKit/NSTableRowView.h"

// A channel row: its selection is a rounded outline over the row.
class VLSelectChannelsTableRowView : public NSTableRowView {
 public:
  static constexpr const char* kIdentifier = "RowViewIdentifier";
  using NSTableRowView::NSTableRowView;
  void drawSelectionInRect(NSRect dirtyRect) override;
};
