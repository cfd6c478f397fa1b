/*
 * Places subviews one after another along one axis and centres each across the other. The setters
 * only store their value, so a change shows after the next relayoutUsingFrameCalculation, which
 * reads the current frames and keeps each subview's size.
 */
#pragma once

#include "Starling/VLBaseView.h"

// The kit's stack view, laid out by frames: subviews in order along the
// orientation, the given spacing apart, centred across it.
class VLStackView : public VLBaseView {
 public:
  static constexpr long kOrientationHorizontal = 0, kOrientationVertical = 1;
  static constexpr long kAlignmentCenterX = 9, kAlignmentCenterY = 10;

  using VLBaseView::VLBaseView;
  long orientation() const { return orientation_; }
  void setOrientation(long orientation) { orientation_ = orientation; }
  long alignment() const { return alignment_; }
  void setAlignment(long alignment) { alignment_ = alignment; }
  double spacing() const { return spacing_; }
  void setSpacing(double spacing) { spacing_ = spacing; }

  void relayoutUsingFrameCalculation() {
    // Any value other than horizontal lays out vertically.
    bool horizontal = orientation_ == kOrientationHorizontal;
    double along = 0;
    for (const auto& view : subviews()) {
      NSRect f = view->frame();
      if (horizontal) {
        // With spacing 8 in a view 40 high, subviews 50x20 and 30x40 land at (0, 10) and (58, 0).
        // A subview taller than the view gets a negative offset and overhangs both edges equally.
        f.origin = {along, (frame().size.height - f.size.height) / 2};
        along += f.size.width + spacing_;
      } else {
        f.origin = {(frame().size.width - f.size.width) / 2, along};
        along += f.size.height + spacing_;
      }
      view->setFrame(f);
    }
  }

 private:
  long orientation_ = kOrientationHorizontal;
  long alignment_ = kAlignmentCenterY;
  double spacing_ = 0;
};
