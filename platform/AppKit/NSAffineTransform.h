#pragma once

#include "AppKit/NSGeometry.h"

// A transform of the drawing space: x' = m11 x + m21 y + tX, y' = m12 x + m22 y + tY.
// concat applies it to the image that has the focus (NSImage::lockFocus).
class NSAffineTransform {
 public:
  static NSAffineTransform transform() { return {}; }
  // Each step comes before what is already in the transform, as AppKit composes them.
  void translateXBy(double x, double y) {
    tX += m11 * x + m21 * y;
    tY += m12 * x + m22 * y;
  }
  void scaleXBy(double x, double y) {
    m11 *= x, m12 *= x;
    m21 *= y, m22 *= y;
  }
  void appendTransform(const NSAffineTransform& next);
  NSPoint transformPoint(NSPoint p) const { return {m11 * p.x + m21 * p.y + tX, m12 * p.x + m22 * p.y + tY}; }
  void concat() const;

  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, tX = 0, tY = 0;
};
