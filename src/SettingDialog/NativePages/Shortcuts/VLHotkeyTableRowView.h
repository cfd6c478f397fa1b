#pragma once

#include "AppKit/NSColor.h"
#include "AppKit/NSTableRowView.h"

// Draws every shortcut-list row alike: the background, a separator under an
// unselected row, and a rounded ring around a selected one.
class VLHotkeyTableRowView : public NSTableRowView {
 public:
  VLHotkeyTableRowView();
  ~VLHotkeyTableRowView() override;
  bool isFlipped() const override { return true; }
  bool isGroupRowStyle() const { return false; }
  void drawBackgroundInRect(NSRect dirtyRect) override;
  void drawSelectionInRect(NSRect dirtyRect) override;

  static NSColor separatorColor();
  static NSColor emphasizedSelectionColor();
};
