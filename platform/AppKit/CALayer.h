#pragma once

#include <optional>

#include "AppKit/NSColor.h"

// Corner bits of a layer's corner mask.
enum CACornerMask : unsigned {
  kCALayerMinXMinYCorner = 1,
  kCALayerMaxXMinYCorner = 2,
  kCALayerMinXMaxYCorner = 4,
  kCALayerMaxXMaxYCorner = 8,
};

struct CALayer {
  std::optional<NSColor> backgroundColor;
  bool masksToBounds = false;
  double cornerRadius = 0;
  double borderWidth = 0;
};
