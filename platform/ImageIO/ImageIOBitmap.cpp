#include "ImageIO/ImageIOBitmap.h"

std::uint32_t ImageIOBitmap::pixelAt(std::uint32_t x, std::uint32_t y) const {
  if (x >= width || y >= height) return 0;
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}
