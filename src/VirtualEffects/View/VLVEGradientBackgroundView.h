#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "AppKit/CALayer.h"
#include "AppKit/NSColor.h"
#include "Starling/VLBaseView.h"

// Fills its rounded shape with one linear gradient and strokes its outline
// with another. Each needs at least two colours; with fewer that layer goes.
// Setting a value only stores it: the layers take it up at the next
// updateLayer (everything) or layout (the width and the geometry).
class VLVEGradientBackgroundView : public VLBaseView {
 public:
  // Layer-backed: it draws in updateLayer.
  explicit VLVEGradientBackgroundView(NSRect frame = {}) : VLBaseView(frame) { setWantsLayer(true); }
  using Colors = std::optional<std::vector<NSColor>>;

  const Colors& fillColors() const { return fillColors_; }
  void setFillColors(Colors colors) { fillColors_ = std::move(colors); }
  const Colors& borderColors() const { return borderColors_; }
  void setBorderColors(Colors colors) { borderColors_ = std::move(colors); }
  const std::optional<std::vector<double>>& gradientLocations() const { return locations_; }
  void setGradientLocations(std::optional<std::vector<double>> locations) { locations_ = std::move(locations); }
  NSPoint gradientStartPoint() const { return startPoint_; }
  void setGradientStartPoint(NSPoint point) { startPoint_ = point; }
  NSPoint gradientEndPoint() const { return endPoint_; }
  void setGradientEndPoint(NSPoint point) { endPoint_ = point; }
  // 0 or less draws 1 point wide.
  double borderLineWidth() const { return borderLineWidth_; }
  void setBorderLineWidth(double width) { borderLineWidth_ = width; }

  const std::shared_ptr<CAGradientLayer>& fillLayer() const { return fillLayer_; }
  const std::shared_ptr<CAGradientLayer>& borderLayer() const { return borderLayer_; }
  const std::shared_ptr<CAShapeLayer>& borderMaskLayer() const { return borderMaskLayer_; }

  // The colours as the layers take them, resolved afresh at each redraw.
  static std::vector<NSColor> cgColorsFor(const std::vector<NSColor>& colors) { return colors; }
  void updateLayer() override;
  void layout();
  void layoutGradientLayers();

 protected:
  void resizeSubviewsWithOldSize(NSSize oldSize) override;

 private:
  Colors fillColors_, borderColors_;
  std::optional<std::vector<double>> locations_;
  NSPoint startPoint_{0, 0}, endPoint_{0, 0};
  double borderLineWidth_ = 0;
  std::shared_ptr<CAGradientLayer> fillLayer_, borderLayer_;
  std::shared_ptr<CAShapeLayer> borderMaskLayer_;
};
// The main process's copy.
class VLSTVirtualEffectsGradientBackgroundView : public VLVEGradientBackgroundView {
 public:
  using VLVEGradientBackgroundView::VLVEGradientBackgroundView;
};
