/*
 * Draws the image into a new one, then clears the pixels beyond the rounded corners, leaving the
 * source unchanged.
 */
#include "Starling/NSImage+VLRoundCorners.h"

#include <algorithm>
#include <cmath>

#include "ImageIO/ImageIOBitmap.h"

namespace {
constexpr int kCompositeSourceOver = 2;

// Whether the centre of pixel (x, y) lies outside the rounded rectangle of
// the bitmap's size: only the corner squares can be.
bool outside(double x, double y, double width, double height, double radius) {
  // The clamp finds the nearest corner centre. In a 100 by 100 bitmap with radius 10, centre (0.5,
  // 0.5) clamps to (10, 10): 180.5 exceeds 100, so it is outside. It needs a radius of at most
  // half of each side.
  double cx = std::clamp(x, radius, width - radius), cy = std::clamp(y, radius, height - radius);
  double dx = x - cx, dy = y - cy;
  return dx * dx + dy * dy > radius * radius;
}
}  // namespace

std::shared_ptr<NSImage> vlRoundCornersImage(const NSImage& image, double radius) {
  NSSize size = image.size();
  if (!(size.width > 0) || !(size.height > 0)) return nullptr;
  auto rounded = std::make_shared<NSImage>(image.name(), size);
  rounded->lockFocus();
  image.drawInRect({{0, 0}, size}, NSRect{}, kCompositeSourceOver, 1);
  rounded->unlockFocus();
  auto pixels = rounded->bitmap() ? *rounded->bitmap() : ImageIOBitmap{};
  // Limited to half the shorter side: radius 15 on 40 by 20 pixels becomes 10. An empty bitmap
  // gives 0 and skips the loop.
  double r = std::min({radius, pixels.width / 2.0, pixels.height / 2.0});
  if (r > 0)
    for (std::uint32_t y = 0; y < pixels.height; ++y)
      for (std::uint32_t x = 0; x < pixels.width; ++x)
        if (outside(x + 0.5, y + 0.5, pixels.width, pixels.height, r))
          std::fill_n(&pixels.rgba[(static_cast<std::size_t>(y) * pixels.width + x) * 4], 4, std::uint8_t{0});
  rounded->setBitmap(std::make_shared<const ImageIOBitmap>(std::move(pixels)));
  return rounded;
}
