#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSBezierPath.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSView.h"
#include "Avatar/Editor/VLMouseEventDelegate.h"
#include "Starling/VLConstraintMaker.h"

// The cell's root view: it fills the cell and strokes the ring around the
// picture in the ring's colour (none without one); each copy's view is a
// class of its own name.
class VLAvatarImagesCollectionItemViewBase : public NSView {
 public:
  static constexpr double kRingInset = 4;
  static constexpr double kRingRadius = 12;
  static constexpr double kRingWidth = 2;

  std::shared_ptr<VLMouseEventDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLMouseEventDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::optional<NSColor>& borderColor() const { return borderColor_; }
  void setBorderColor(std::optional<NSColor> color) {
    borderColor_ = std::move(color);
    setNeedsDisplay(true);
  }

  void drawRect(NSRect dirtyRect) override {
    NSView::drawRect(dirtyRect);
    if (!borderColor_) return;
    NSRect b = bounds();
    NSRect ring{{b.origin.x + kRingInset, b.origin.y + kRingInset},
                {b.size.width - 2 * kRingInset, b.size.height - 2 * kRingInset}};
    auto path = NSBezierPath::bezierPathWithRoundedRect(ring, kRingRadius, kRingRadius);
    path.setLineWidth(kRingWidth);
    NSGraphicsContext::currentContext().setStrokeColor(*borderColor_);
    path.stroke();
  }

 protected:
  // The cell takes the grid's item size: its picture and spinner follow.
  void resizeSubviewsWithOldSize(NSSize oldSize) override {
    NSView::resizeSubviewsWithOldSize(oldSize);
    vl_layoutConstraints(std::static_pointer_cast<NSView>(shared_from_this()));
  }

 private:
  std::weak_ptr<VLMouseEventDelegate> delegate_;
  std::optional<NSColor> borderColor_;
};
