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

inline constexpr double FLT_MAX_POINTS = std::numeric_limits<float>::max();
