#pragma once

#include <utility>
#include <vector>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSGraphicsContext.h"

// A linear gradient of colours at their stops (0 to 1); drawing records it
// in the current context with the context's alpha.
class NSGradient {
 public:
  NSGradient(std::vector<NSColor> colors, std::vector<double> locations)
      : colors_(std::move(colors)), locations_(std::move(locations)) {}
  const std::vector<NSColor>& colors() const { return colors_; }
  const std::vector<double>& locations() const { return locations_; }
  // Across rect, along the direction angle degrees from the x axis.
  void drawInRect(NSRect rect, double angle) const {
    NSGraphicsContext::currentContext().drawGradient(colors_, locations_, rect, angle);
  }

 private:
  std::vector<NSColor> colors_;
  std::vector<double> locations_;
};
