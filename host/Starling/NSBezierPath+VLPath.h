#pragma once

#include "AppKit/NSBezierPath.h"

// The kit's path builder. Style 2 rounds every corner by the radius; the
// other styles are square.
inline NSBezierPath vl_getBezierPath(NSRect rect, int style, double radius, double width) {
  auto path = style == 2 ? NSBezierPath::bezierPathWithRoundedRect(rect, radius, radius)
                         : NSBezierPath::bezierPathWithRect(rect);
  path.setLineWidth(width);
  return path;
}
