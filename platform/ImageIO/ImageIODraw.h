#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ImageIO/ImageIOBitmap.h"

// A source rectangle of an image in pixels, from the top left; fractions allowed.
struct ImageIORect {
  double x = 0, y = 0, width = 0, height = 0;
};

// Draws the source rectangle of the bitmap into a new bitmap of the target
// size, interpolating between pixels (bilinear).
ImageIOBitmap ImageIODrawRect(const ImageIOBitmap& bitmap, ImageIORect source, std::uint32_t width,
                              std::uint32_t height);
