#pragma once

#include <memory>
#include <string>

#include "AppKit/NSImage.h"

// The image of a file path, as the kit locates it; nil when none loads.
inline std::shared_ptr<NSImage> vl_locatedImage(const std::string& path) {
  return path.empty() ? nullptr : NSImage::initWithContentsOfFile(path);
}
