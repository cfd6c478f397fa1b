/*
 * Plain storage for a gradient's colors, locations and end points; nothing is drawn here. Each
 * setter replaces its whole value and leaves the others alone, so a caller changing the number of
 * colors must update the locations itself.
 */
#pragma once

#include <vector>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

// A linear gradient; points are in the unit square of what it fills.
class VLGradient : public NSObject {
 public:
  const std::vector<NSColor>& colors() const { return colors_; }
  void setColors(std::vector<NSColor> colors) { colors_ = std::move(colors); }
  const std::vector<double>& locations() const { return locations_; }
  void setLocations(std::vector<double> locations) { locations_ = std::move(locations); }
  NSPoint startPoint() const { return startPoint_; }
  void setStartPoint(NSPoint point) { startPoint_ = point; }
  NSPoint endPoint() const { return endPoint_; }
  void setEndPoint(NSPoint point) { endPoint_ = point; }

 private:
  std::vector<NSColor> colors_;
  std::vector<double> locations_;
  NSPoint startPoint_;
  NSPoint endPoint_;
};
