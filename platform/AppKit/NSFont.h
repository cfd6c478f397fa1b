#pragma once

#include <cmath>
#include <string>

inline constexpr double NSFontWeightRegular = 0;
inline constexpr double NSFontWeightSemibold = 0.3;

// A font as the kit's typography numbers it; the point size is the kit's
// mapping of the style. The system fonts have no style number (-1).
struct NSFont {
  int typography = 0;
  bool italic = false;
  double pointSize = 13;
  bool bold = false;
  // The system fonts' weight (NSFontWeight...).
  double weight = NSFontWeightRegular;
  bool light = false;
  bool operator==(const NSFont&) const = default;

  // The stand-in's deterministic text metric, not real shaping: every
  // character advances 0.6 of the point size, a line is 1.25 of it high.
  double advance() const { return pointSize * 0.6; }
  double lineHeight() const { return std::ceil(pointSize * 1.25); }

  static NSFont systemFontOfSize(double size) { return NSFont{-1, false, size, false}; }
  static NSFont boldSystemFontOfSize(double size) { return NSFont{-1, false, size, true}; }
  static NSFont systemFontOfSize(double size, double weight) { return NSFont{-1, false, size, false, weight}; }
  // The stand-in's names: "System", "System Semibold", "Typograph 23".
  std::string fontName() const {
    if (typography >= 0) return "Typograph " + std::to_string(typography);
    if (bold) return "System Bold";
    return weight >= NSFontWeightSemibold ? "System Semibold" : "System";
  }
};
