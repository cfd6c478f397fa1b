/*
 * Computes the meter's bar layout from width and value alone, then paints it. Keeping geometry
 * free of drawing state lets the layout be worked out without a view.
 */
#include "Setting/Wizard/VLWizardLevelIndicator.h"

#include <algorithm>
#include <cmath>

#include "AppKit/NSGraphicsContext.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLHexColor.h"

// At width 300 and value 5 the unit is about 10.34, a bar 10 and the radius 4. Seven bars are lit,
// since 7.5 rounds down, and the first starts at about 2.59.
VLWizardLevelIndicator::Geometry VLWizardLevelIndicator::geometry(double width, double value) {
  // 15 bars and 14 gaps share 29 units.
  double unit = width / 29;
  // Bars are whole points while gaps keep their fraction, so the row is slightly narrower than the
  // view and firstX centres it.
  double bar = std::floor(unit);
  // 1.5 bars per value step makes 10 light all 15; the clamp covers values outside 0 to 10.
  double lit = std::clamp(std::floor(1.5 * value), 0.0, static_cast<double>(kBars));
  return {unit, bar, std::min(bar / 2, 4.0), static_cast<int>(lit), (width - (kBars * bar + (kBars - 1) * unit)) / 2};
}

void VLWizardLevelIndicator::drawRect(NSRect) {
  auto bounds = this->bounds();
  auto g = geometry(bounds.size.width, doubleValue());
  auto& context = NSGraphicsContext::currentContext();
  double x = g.firstX;
  for (int i = 1; i <= kBars; ++i) {
    context.setFillColor(i <= g.lit ? StarlingColor::fillSuccess() : VLHexColor(0xECEEF0, 0x565B61));
    // Rounding happens here and not in x, so the fractions of the gaps do not add up to a drift.
    context.fill(NSMakeRect(std::floor(x), 0, g.barWidth, bounds.size.height), g.radius, g.radius);
    x += g.unit + g.barWidth;
  }
}
