/*
 * Holds the state a table cell is painted from: its object value, its hover flag, and the colours,
 * insets and corner radius of its looks. Hover is stored in the cell, while selection is read from
 * the row view on each call, so the two are changed in different places. The setters only store;
 * they neither repaint nor call updateUI.
 */
#pragma once

#include <memory>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSTableRowView.h"
#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

// The kit's table cell: an object value, an update pass, and the hover and
// selected looks it paints (the hover flag it is given, the selection of
// its row).
class VLBaseTableCellView : public NSView {
 public:
  using NSView::NSView;
  // Flipped coordinates: the origin is at the top left and y grows downwards.
  bool isFlipped() const override { return true; }
  std::shared_ptr<NSObject> objectValue() const { return objectValue_; }
  void setObjectValue(std::shared_ptr<NSObject> value) { objectValue_ = std::move(value); }
  // Empty for subclasses to fill; setObjectValue does not call it, so whoever sets the value must.
  virtual void updateUI() {}

  bool hoverSelected() const { return hoverSelected_; }
  void setHoverSelected(bool on) { hoverSelected_ = on; }
  bool isSelected() const {
    // Only the direct superview is tried, so a detached cell or one nested in another view counts
    // as not selected.
    auto row = std::dynamic_pointer_cast<NSTableRowView>(superview());
    return row && row->isSelected();
  }
  const NSColor& hoverBackgroundColor() const { return hoverColor_; }
  void setHoverBackgroundColor(NSColor color) { hoverColor_ = std::move(color); }
  const NSColor& selectedBackgroundColor() const { return selectedColor_; }
  void setSelectedBackgroundColor(NSColor color) { selectedColor_ = std::move(color); }
  NSEdgeInsets selectedEdgeInsets() const { return selectedInsets_; }
  void setSelectedEdgeInsets(NSEdgeInsets insets) { selectedInsets_ = insets; }
  double selectedCornerRadius() const { return selectedRadius_; }
  void setSelectedCornerRadius(double radius) { selectedRadius_ = radius; }

 private:
  std::shared_ptr<NSObject> objectValue_;
  bool hoverSelected_ = false;
  NSColor hoverColor_ = NSColor::clearColor();
  NSColor selectedColor_ = NSColor::clearColor();
  NSEdgeInsets selectedInsets_;
  double selectedRadius_ = 0;
};
