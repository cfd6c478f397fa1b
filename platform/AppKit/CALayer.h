#pragma once

#include <optional>

#include "AppKit/NSColor.h"

struct CALayer {
  std::optional<NSColor> backgroundColor;
  bool masksToBounds = false;
  double cornerRadius = 0;
};
