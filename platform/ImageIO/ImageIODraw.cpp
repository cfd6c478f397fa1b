#include "ImageIO/ImageIODraw.h"

#include <algorithm>
#include <cmath>

ImageIOBitmap ImageIODrawRect(const ImageIOBitmap& bitmap, ImageIORect source, std::uint32_t width,
                              std::uint32_t height) {
  ImageIOBitmap out;
  if (bitmap.isEmpty() || width == 0 || height == 0) return out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  double sx = source.width / width, sy = source.height / height;
  auto maxX = static_cast<double>(bitmap.width - 1), maxY = static_cast<double>(bitmap.height - 1);
  for (std::uint32_t y = 0; y < height; ++y) {
    double fy = std::clamp(source.y + (y + 0.5) * sy - 0.5, 0.0, maxY);
    auto y0 = static_cast<std::uint32_t>(fy);
    std::uint32_t y1 = std::min(y0 + 1, bitmap.height - 1);
    double wy = fy - y0;
    for (std::uint32_t x = 0; x < width; ++x) {
      double fx = std::clamp(source.x + (x + 0.5) * sx - 0.5, 0.0, maxX);
      auto x0 = static_cast<std::uint32_t>(fx);
      std::uint32_t x1 = std::min(x0 + 1, bitmap.width - 1);
      double wx = fx - x0;
      for (int c = 0; c < 4; ++c) {
        auto at = [&](std::uint32_t px, std::uint32_t py) {
          return static_cast<double>(bitmap.rgba[(static_cast<std::size_t>(py) * bitmap.width + px) * 4 + c]);
        };
        double top = at(x0, y0) * (1 - wx) + at(x1, y0) * wx;
        double bottom = at(x0, y1) * (1 - wx) + at(x1, y1) * wx;
        out.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
            static_cast<std::uint8_t>(std::lround(top * (1 - wy) + bottom * wy));
      }
    }
  }
  return out;
}
