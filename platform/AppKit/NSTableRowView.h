#pragma once

#include <memory>

#include "AppKit/NSTableCellView.h"
#include "AppKit/NSView.h"

// A table row. drawRect: draws the background, then the selection when selected.
class NSTableRowView : public NSView {
 public:
  using NSView::NSView;
  bool isSelected() const { return selected_; }
  // The row's cells take the emphasized background style while selected.
  void setSelected(bool selected) {
    selected_ = selected;
    setNeedsDisplay(true);
    for (const auto& view : subviews())
      if (auto cell = std::dynamic_pointer_cast<NSTableCellView>(view))
        cell->setBackgroundStyle(selected ? NSBackgroundStyleEmphasized : NSBackgroundStyleNormal);
  }
  // Drawn as the key window's selection (YES) or a background one.
  bool isEmphasized() const { return emphasized_; }
  void setEmphasized(bool emphasized) { emphasized_ = emphasized; }
  // The cell view of a column (the row's subviews are its cells in column order).
  std::shared_ptr<NSView> viewAtColumn(std::size_t column) const {
    return column < subviews().size() ? subviews()[column] : nullptr;
  }
  virtual void drawBackgroundInRect(NSRect dirtyRect) { (void)dirtyRect; }
  virtual void drawSelectionInRect(NSRect dirtyRect) { (void)dirtyRect; }
  void drawRect(NSRect dirtyRect) override {
    drawBackgroundInRect(dirtyRect);
    if (selected_) drawSelectionInRect(dirtyRect);
  }

 protected:
  std::string describeSelf() const override { return selected_ ? "selected" : ""; }

 private:
  bool selected_ = false;
  bool emphasized_ = true;
};
