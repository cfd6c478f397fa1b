#include "ImageIO/ImageIODraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Weights in 256ths: a pixel is interpolated in integers, one source row
// across first and then between two such rows, each step rounded back to
// eight bits, so every sum stays within sixteen.
constexpr std::uint32_t kOne = 256;

// Where one output column (or row) samples the source: its two neighbours
// and the weight of the second.
struct Tap {
  std::uint32_t first = 0, second = 0;
  std::uint32_t weight = 0;
};

std::vector<Tap> tapsFor(std::uint32_t count, double origin, double step, std::uint32_t sourceSize) {
  std::vector<Tap> taps(count);
  const auto last = static_cast<double>(sourceSize - 1);
  for (std::uint32_t i = 0; i < count; ++i) {
    double at = std::clamp(origin + (i + 0.5) * step - 0.5, 0.0, last);
    auto first = static_cast<std::uint32_t>(at);
    taps[i] = {first, std::min(first + 1, sourceSize - 1),
               static_cast<std::uint32_t>(std::lround((at - first) * kOne))};
  }
  return taps;
}

// The four bytes of a pixel spread into four 16-bit lanes, so that one
// multiplication weighs all its channels: a weighted pair of channels stays
// within 255 * 256, inside its lane.
std::uint64_t lanes(const std::uint8_t* pixel) {
  std::uint32_t packed;
  std::memcpy(&packed, pixel, 4);
  std::uint64_t x = packed;
  x = (x | x << 16) & 0x0000FFFF0000FFFFull;
  return (x | x << 8) & 0x00FF00FF00FF00FFull;
}

// One source row interpolated at every output column, a channel a lane.
void across(const std::uint8_t* row, const std::vector<Tap>& columns, std::uint16_t* out) {
  constexpr std::uint64_t kHalves = 0x0080008000800080ull, kLowBytes = 0x00FF00FF00FF00FFull;
  for (const Tap& column : columns) {
    std::uint64_t mixed =
        lanes(row + column.first * 4) * (kOne - column.weight) + lanes(row + column.second * 4) * column.weight;
    mixed = (mixed + kHalves) >> 8 & kLowBytes;
    std::memcpy(out, &mixed, sizeof mixed);
    out += 4;
  }
}

}  // namespace

ImageIOBitmap ImageIODrawRect(const ImageIOBitmap& bitmap, ImageIORect source, std::uint32_t width,
                              std::uint32_t height) {
  ImageIOBitmap out;
  if (bitmap.isEmpty() || width == 0 || height == 0) return out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  const auto columns = tapsFor(width, source.x, source.width / width, bitmap.width);
  const auto rows = tapsFor(height, source.y, source.height / height, bitmap.height);
  const std::size_t stride = static_cast<std::size_t>(bitmap.width) * 4, outStride = std::size_t{width} * 4;
  // The two source rows last interpolated across, kept for the next output row.
  std::vector<std::uint16_t> upper(outStride), lower(outStride);
  std::uint32_t upperRow = UINT32_MAX, lowerRow = UINT32_MAX;
  auto load = [&](std::uint32_t wanted, std::vector<std::uint16_t>& into, std::uint32_t& held) {
    if (held == wanted) return;
    if (&into == &upper && lowerRow == wanted) {
      std::swap(upper, lower);
      std::swap(upperRow, lowerRow);
      return;
    }
    across(&bitmap.rgba[wanted * stride], columns, into.data());
    held = wanted;
  };
  std::uint8_t* to = out.rgba.data();
  for (const Tap& row : rows) {
    load(row.first, upper, upperRow);
    load(row.second, lower, lowerRow);
    const auto wu = static_cast<std::uint16_t>(kOne - row.weight), wl = static_cast<std::uint16_t>(row.weight);
    for (std::size_t i = 0; i < outStride; ++i)
      to[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(upper[i] * wu + lower[i] * wl + kOne / 2) >> 8);
    to += outStride;
  }
  return out;
}
