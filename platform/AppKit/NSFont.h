#pragma once

#include <cmath>

// A font as the kit's typography numbers it; the point size is the kit's
// mapping of the style. The system fonts have no style number (-1).
struct NSFont {
  int typography = 0;
  bool italic = false;
  double pointSize = 13;
  bool bold = false;
  bool light = false;
  bool operator==(const NSFont&) const = default;

  // The stand-in's deterministic text metric, not real shaping: every
  // character advances 0.6 of the point size, a line is 1.25 of it high.
  double advance() const { return pointSize * 0.6; }
  double lineHeight() const { return std::ceil(pointSize * 1.25); }

  static NSFont systemFontOfSize(double size) { return NSFont{-1, false, size, false}; }
  static NSFont boldSystemFontOfSize(double size) { return NSFont{-1, false, size, true}; }
};
