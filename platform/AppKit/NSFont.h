#pragma once

// A font as the kit's typography numbers it; the point size is the kit's
// mapping of the style.
struct NSFont {
  int typography = 0;
  bool italic = false;
  double pointSize = 13;
  bool operator==(const NSFont&) const = default;
};
