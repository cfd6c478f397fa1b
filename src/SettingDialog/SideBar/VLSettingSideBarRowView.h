#pragma once

#include "AppKit/NSTableRowView.h"

// A side-bar row: rounded selection and hover fills; pushes its state into
// its cell on every background redraw.
class VLSettingSideBarRowView : public NSTableRowView {
 public:
  using NSTableRowView::NSTableRowView;
  void drawSelectionInRect(NSRect dirtyRect) override;
  void drawBackgroundInRect(NSRect dirtyRect) override;
  void drawRect(NSRect dirtyRect) override;
  void mouseHover(bool on);
  // Sets the current fill colour for the strong selection.
  void themeRefresh();
  bool lightSelection() const { return lightSelection_; }
  void setLightSelection(bool on) { lightSelection_ = on; }
  bool hovered() const { return hovered_; }
  void setHovered(bool on) { hovered_ = on; }

 private:
  NSRect roundedRect() const;
  bool isStrong() const;

  bool lightSelection_ = false;
  bool hovered_ = false;
};
