#pragma once

#include "AppKit/NSView.h"

// The avatar banner's speech bubble: a rounded rectangle with an arrow on
// its bottom edge at arrowPosition, washed with a faint four-colour
// gradient and rimmed with the same gradient. Not flipped: y grows upwards.
class VLVECollectionViewBannerView : public NSView {
 public:
  static constexpr double kArrowWidth = 16, kArrowHeight = 8;
  static constexpr double kCornerRadius = 8, kArrowRadius = 2;
  static constexpr int kArrowEdge = 1;  // the minimum-Y edge
  static constexpr double kFillAlpha = 0.06;
  static constexpr double kRimWidth = 2;

  using NSView::NSView;
  double arrowPosition() const { return arrowPosition_; }
  // Redraws.
  void setArrowPosition(double x) {
    arrowPosition_ = x;
    setNeedsDisplay(true);
  }
  void drawRect(NSRect dirtyRect) override;

 private:
  double arrowPosition_ = 0;
};

// The main process's copy.
class VLSTVirtualEffectsCollectionViewBannerView : public VLVECollectionViewBannerView {
 public:
  using VLVECollectionViewBannerView::VLVECollectionViewBannerView;
};
