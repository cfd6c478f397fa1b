#pragma once

#include <memory>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"

// The in-house category bitmapImageRep: the image's bitmap representation
// over its decoded pixels; nil for no image or one that has no pixels (a
// drawn or named image).
inline std::shared_ptr<NSBitmapImageRep> bitmapImageRep(const std::shared_ptr<NSImage>& image) {
  if (!image || !image->bitmap()) return nullptr;
  return std::make_shared<NSBitmapImageRep>(image->bitmap());
}
