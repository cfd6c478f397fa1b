#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels of an image: rows from the top, four bytes (red, green, blue,
// alpha) per pixel.
struct ImageIOBitmap {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> rgba;

  bool isEmpty() const { return width == 0 || height == 0; }
  // The pixel at (x, y) as 0xRRGGBBAA.
  std::uint32_t pixelAt(std::uint32_t x, std::uint32_t y) const;
  // The pixel under a point (top-left origin) of the picture stretched over
  // width x height, as 0xRRGGBBAA; points past an edge take the edge's pixel.
  std::uint32_t pixelUnder(double x, double y, double width, double height) const;
};

// Reserves room for bytes of pixels. A bitmap of its own mapping (32 MiB and
// more, as the allocator gives such) is backed by huge pages where the system
// offers them: filling a 12-MP bitmap's fresh memory a 4 KiB page at a time
// cost about a quarter of its decode.
void ImageIOReservePixels(std::vector<std::uint8_t>& pixels, std::size_t bytes);
