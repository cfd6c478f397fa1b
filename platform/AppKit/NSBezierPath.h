#pragma once

#include <utility>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSGraphicsContext.h"

// A rectangle, optionally rounded, or a polygon built point by point;
// fill(), stroke() and addClip() go to the current context.
class NSBezierPath {
 public:
  NSBezierPath() : NSBezierPath(NSRect{}, 0, 0) {}
  // A path kept as a shape record (the kit's bubble, say).
  static NSBezierPath bezierPathWithShape(NSPathShape shape) {
    NSBezierPath path(shape.rect, shape.radius, shape.radius);
    path.shape_ = std::move(shape);
    return path;
  }
  void moveToPoint(NSPoint point) { shape_.vertices = {point}; }
  void lineToPoint(NSPoint point) { shape_.vertices.push_back(point); }
  // The polygon closes back to its first point by itself.
  void closePath() {}
  const NSPathShape& shape() const { return shape_; }
  void addClip() const { NSGraphicsContext::currentContext().clip(shape_); }
  static NSBezierPath bezierPathWithRoundedRect(NSRect rect, double xRadius, double yRadius) {
    return NSBezierPath(rect, xRadius, yRadius);
  }
  static NSBezierPath bezierPathWithRect(NSRect rect) { return NSBezierPath(rect, 0, 0); }
  static NSBezierPath bezierPathWithOvalInRect(NSRect rect) {
    NSBezierPath path(rect, rect.size.width / 2, rect.size.height / 2);
    path.oval_ = true;
    return path;
  }
  // An oval in an empty rectangle has no elements.
  bool isEmpty() const { return rect_.size.width <= 0 || rect_.size.height <= 0; }
  void fill() const {
    if (!shape_.vertices.empty()) return NSGraphicsContext::currentContext().fillPolygon(shape_.vertices);
    if (oval_) return NSGraphicsContext::currentContext().fillOval(rect_);
    NSGraphicsContext::currentContext().fill(rect_, xRadius_, yRadius_);
  }
  void stroke() const { NSGraphicsContext::currentContext().stroke(rect_, xRadius_, yRadius_, lineWidth_); }
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }
  NSRect bounds() const { return rect_; }

 private:
  NSBezierPath(NSRect rect, double xr, double yr) : rect_(rect), xRadius_(xr), yRadius_(yr) {
    shape_.rect = rect;
    shape_.radius = xr;
  }
  NSRect rect_;
  double xRadius_;
  double yRadius_;
  double lineWidth_ = 1;
  bool oval_ = false;
  NSPathShape shape_;
};
