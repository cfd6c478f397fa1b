#pragma once

#include <memory>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"

// The kit's category on NSImage: the image as a bitmap, ordinary or lossless;
// nil for an image without a size.
std::shared_ptr<NSBitmapImageRep> vlBitmapImageRep(const NSImage& image);
std::shared_ptr<NSBitmapImageRep> vlLosslessBitmapImageRep(const NSImage& image);
