#pragma once

#include <utility>

#include "AppKit/NSBezierPath.h"

// The kit's path builder. Style 2 rounds every corner by the radius; the
// other styles are square.
inline NSBezierPath vl_getBezierPath(NSRect rect, int style, double radius, double width) {
  auto path = style == 2 ? NSBezierPath::bezierPathWithRoundedRect(rect, radius, radius)
                         : NSBezierPath::bezierPathWithRect(rect);
  path.setLineWidth(width);
  return path;
}

// The kit's bubble: a rounded rectangle on rect less the arrow's depth on
// that edge, and the arrow filling arrowRect, kept as a shape record.
inline NSBezierPath vl_bezierPathWithBubbleInRect(NSRect rect, NSRect arrowRect, int edge, double radius,
                                                  double arrowRadius) {
  NSPathShape shape;
  shape.rect = rect;
  shape.radius = radius;
  shape.arrowRect = arrowRect;
  shape.arrowEdge = edge;
  shape.arrowRadius = arrowRadius;
  return NSBezierPath::bezierPathWithShape(std::move(shape));
}
