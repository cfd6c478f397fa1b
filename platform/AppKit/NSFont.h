#pragma once

// A font as the kit's typography numbers it; the point size is the kit's
// mapping of the style. The system fonts have no style number (-1).
struct NSFont {
  int typography = 0;
  bool italic = false;
  double pointSize = 13;
  bool bold = false;
  bool operator==(const NSFont&) const = default;

  static NSFont systemFontOfSize(double size) { return NSFont{-1, false, size, false}; }
  static NSFont boldSystemFontOfSize(double size) { return NSFont{-1, false, size, true}; }
};
