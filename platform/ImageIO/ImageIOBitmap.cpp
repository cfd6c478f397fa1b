/*
 * Looks up single pixels, by index or by a point in a view of another size, and reserves large
 * pixel buffers with a hint for huge pages.
 */
#include "ImageIO/ImageIOBitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>

std::uint32_t ImageIOBitmap::pixelAt(std::uint32_t x, std::uint32_t y) const {
  if (x >= width || y >= height) return 0;
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  // Red ends up in the top byte: 0x11, 0x22, 0x33, 0x44 give 0x11223344.
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

std::uint32_t ImageIOBitmap::pixelUnder(double x, double y, double width, double height) const {
  if (isEmpty()) return 0;
  auto pixel = [](double at, double extent, std::uint32_t pixels) {
    // At 50 of 200 across 400 pixels this gives 100; at 200 it gives 400, which the clamp brings
    // to 399.
    double scaled = extent > 0 ? std::floor(at / extent * pixels) : 0;
    // clamp lets NaN through, and converting that to an integer is undefined.
    if (std::isnan(scaled)) scaled = 0;
    return static_cast<std::uint32_t>(std::clamp(scaled, 0.0, static_cast<double>(pixels - 1)));
  };
  return pixelAt(pixel(x, width, this->width), pixel(y, height, this->height));
}

void ImageIOReservePixels(std::vector<std::uint8_t>& pixels, std::size_t bytes) {
  constexpr std::size_t kOwnMapping = std::size_t{32} << 20, kHugePage = std::size_t{2} << 20;
  if (bytes <= pixels.capacity()) return;
  pixels.reserve(bytes);
  if (bytes < kOwnMapping) return;
  // Only whole huge pages inside the buffer; the advice is a hint, and the
  // pixels are the same without it.
  auto begin = reinterpret_cast<std::uintptr_t>(pixels.data());
  // Rounds the start up and the end down to 2 MiB: a buffer from 3 to 41 MiB is advised from 4 to
  // 40.
  auto first = (begin + kHugePage - 1) & ~(kHugePage - 1), last = (begin + bytes) & ~(kHugePage - 1);
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
