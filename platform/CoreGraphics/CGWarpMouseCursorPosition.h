#pragma once

#include <cstdint>
#include <vector>

// Display coordinates: the origin at the primary screen's top left.
struct CGPoint {
  double x = 0;
  double y = 0;
  bool operator==(const CGPoint&) const = default;
};
using CGError = std::int32_t;

// Moves the pointer; headless, the point is recorded.
CGError CGWarpMouseCursorPosition(CGPoint point);
std::vector<CGPoint> CGWarpedPositionsForTesting();
void CGResetWarpsForTesting();
