#pragma once

#include <limits>

struct NSPoint {
  double x = 0;
  double y = 0;
  bool operator==(const NSPoint&) const = default;
};

struct NSSize {
  double width = 0;
  double height = 0;
  bool operator==(const NSSize&) const = default;
};

struct NSRect {
  NSPoint origin;
  NSSize size;
  bool operator==(const NSRect&) const = default;
  double minX() const { return origin.x; }
  double minY() const { return origin.y; }
  double maxX() const { return origin.x + size.width; }
  double maxY() const { return origin.y + size.height; }
  double width() const { return size.width; }
  double height() const { return size.height; }
  bool contains(NSPoint p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
};

// Whether a point of a view's coordinates lies in the rectangle: the edge
// nearest the origin belongs to it, so a flipped view counts its top row.
inline bool NSMouseInRect(NSPoint p, NSRect r, bool flipped) {
  if (p.x < r.minX() || p.x >= r.maxX()) return false;
  return flipped ? p.y >= r.minY() && p.y < r.maxY() : p.y > r.minY() && p.y <= r.maxY();
}

struct NSEdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  bool operator==(const NSEdgeInsets&) const = default;
};

inline NSRect NSMakeRect(double x, double y, double w, double h) { return {{x, y}, {w, h}}; }
inline NSRect NSInsetRect(NSRect r, double dx, double dy) {
  return NSMakeRect(r.origin.x + dx, r.origin.y + dy, r.size.width - 2 * dx, r.size.height - 2 * dy);
}

// The overlap of two rectangles; a zero rectangle when they do not meet.
inline NSRect NSIntersectionRect(NSRect a, NSRect b) {
  const double x0 = a.minX() > b.minX() ? a.minX() : b.minX(), x1 = a.maxX() < b.maxX() ? a.maxX() : b.maxX();
  const double y0 = a.minY() > b.minY() ? a.minY() : b.minY(), y1 = a.maxY() < b.maxY() ? a.maxY() : b.maxY();
  if (x1 <= x0 || y1 <= y0) return {};
  return NSMakeRect(x0, y0, x1 - x0, y1 - y0);
}
inline bool NSIntersectsRect(NSRect a, NSRect b) { return NSIntersectionRect(a, b).size.width > 0; }

inline constexpr double FLT_MAX_POINTS = std::numeric_limits<float>::max();
