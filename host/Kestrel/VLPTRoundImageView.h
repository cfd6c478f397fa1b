#pragma once

#include "AppKit/NSImageView.h"

// The kit's round picture view: the image clipped to a rounded rectangle.
class VLPTRoundImageView : public NSImageView {
 public:
  using NSImageView::NSImageView;
  bool isRound() const { return round_; }
  void setRound(bool on) { round_ = on; }
  double cornerRadius() const { return radius_; }
  void setCornerRadius(double radius) { radius_ = radius; }
  void setNeedsDisplay(bool on) override {
    NSImageView::setNeedsDisplay(on);
    if (on) ++redraws_;
  }
  int redrawsForTesting() const { return redraws_; }

 private:
  bool round_ = false;
  double radius_ = 0;
  int redraws_ = 0;
};
