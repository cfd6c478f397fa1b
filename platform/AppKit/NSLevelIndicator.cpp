/*
 * Draws a level meter as a single accent-coloured bar and describes its value as text. The view
 * hands its bounds and itself to its cell, which reads the range and value back from the view.
 */
#include "AppKit/NSLevelIndicator.h"

#include <algorithm>

#include "AppKit/NSGraphicsContext.h"

void NSLevelIndicatorCell::drawWithFrame(NSRect cellFrame, NSView& controlView) {
  auto* meter = dynamic_cast<NSLevelIndicator*>(&controlView);
  // An empty range, as in a new meter, draws nothing; this also keeps the division below from a
  // zero divisor.
  if (!meter || meter->maxValue <= meter->minValue) return;
  // With a range of 0 to 4, a value of 3 fills 0.75 of the width, and 9 is held at 1.
  double share = std::clamp((meter->doubleValue() - meter->minValue) / (meter->maxValue - meter->minValue), 0.0, 1.0);
  auto& context = NSGraphicsContext::currentContext();
  context.setFillColor(NSColor::withToken("controlAccentColor"));
  context.fill({cellFrame.origin, {cellFrame.size.width * share, cellFrame.size.height}});
}

void NSLevelIndicator::drawRect(NSRect) { cell().drawWithFrame(bounds(), *this); }

std::string NSLevelIndicator::describeSelf() const {
  return "level=" +
         (value_ == static_cast<int>(value_) ? std::to_string(static_cast<int>(value_)) : std::to_string(value_));
}
