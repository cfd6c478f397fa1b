#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSColor.h"
#include "AppKit/NSGeometry.h"
#include "AppKit/NSImage.h"

// The drawn "None" tile that opens the background and avatar lists.
class VLPSUIUtil {
 public:
  // Light and dark forms in one image; nil when neither could be drawn.
  static std::shared_ptr<NSImage> generateNoneIconWithSize(NSSize size);
  // nil when a colour is missing or the size is empty.
  static std::shared_ptr<NSImage> generateNoneIconWithSize(NSSize size, std::optional<NSColor> titleColor,
                                                           std::optional<NSColor> backgroundColor);
};
