#pragma once

#include <memory>

#include "AppKit/NSLevelIndicator.h"
#include "Setting/Wizard/VLWizardLevelIndicatorCell.h"

// The wizard's level meter: 15 rounded bars centred in the bounds, lit from
// the left by the value (0 to 10).
class VLWizardLevelIndicator : public NSLevelIndicator {
 public:
  using NSLevelIndicator::NSLevelIndicator;
  static constexpr int kBars = 15;
  // Where the bars go in a meter of a width at a value.
  struct Geometry {
    double unit;      // a gap between bars
    double barWidth;  // whole points
    double radius;
    int lit;        // bars filled from the left
    double firstX;  // left edge of the first bar, before rounding down
  };
  static Geometry geometry(double width, double value);
  static std::shared_ptr<NSLevelIndicatorCell> cellClass() { return std::make_shared<VLWizardLevelIndicatorCell>(); }
  void drawRect(NSRect dirtyRect) override;

 protected:
  std::shared_ptr<NSLevelIndicatorCell> makeCell() const override { return cellClass(); }
};
