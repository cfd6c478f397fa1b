#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// The kit's category on NSImage (roundCornersImageCornerRadius:): a copy drawn
// through a rounded-rectangle clip of the radius, so the pixels outside the
// rounded corners are transparent; nil for an image without a size.
std::shared_ptr<NSImage> vlRoundCornersImage(const NSImage& image, double radius);
