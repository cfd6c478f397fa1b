#pragma once

#include <cstdint>
#include <vector>

#include "AppKit/NSGeometry.h"

// Display coordinates: the origin at the primary screen's top left.
using CGPoint = NSPoint;
using CGError = std::int32_t;

// Moves the pointer; headless, the point is recorded.
CGError CGWarpMouseCursorPosition(CGPoint point);
std::vector<CGPoint> CGWarpedPositionsForTesting();
void CGResetWarpsForTesting();
