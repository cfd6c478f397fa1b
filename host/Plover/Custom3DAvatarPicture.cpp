/*
 * Starts from an opaque grey bitmap and paints rectangles over it: a band for each element in a
 * colour computed from its ids, then a swatch for each packed colour. Both loops divide their span
 * by integer shares, so neighbours meet without gaps.
 */
#include "Plover/Custom3DAvatarPicture.h"

#include <array>

namespace {
constexpr std::uint8_t kBlank = 0x30;
constexpr std::uint8_t kOpaque = 0xFF;
constexpr std::uint32_t kBandShare = 3;  // of kShares
constexpr std::uint32_t kShares = 4;

using RGB = std::array<std::uint8_t, 3>;

RGB shadeOf(std::int32_t category, const velt_data::Custom3DAvatarElementId& id) {
  // Unsigned sums wrap, and the casts below keep the low byte: category 3, type 1 and index 2 give
  // seed 258, so red is 1290 % 256 = 10, green 22 and blue 34.
  auto seed = static_cast<std::uint32_t>(id.type) * 37u + static_cast<std::uint32_t>(id.index) * 91u +
              static_cast<std::uint32_t>(category) * 13u;
  return {static_cast<std::uint8_t>(seed * 5u), static_cast<std::uint8_t>(seed * 11u),
          static_cast<std::uint8_t>(seed * 17u)};
}

void fill(ImageIOBitmap& bitmap, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, RGB rgb) {
  // The end row and column are exclusive, and a rectangle that runs past the bitmap is clipped.
  for (auto y = y0; y < y1 && y < bitmap.height; ++y)
    for (auto x = x0; x < x1 && x < bitmap.width; ++x) {
      auto* p = &bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
      p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = kOpaque;
    }
}
}  // namespace

std::shared_ptr<ImageIOBitmap> velt_data::drawCustom3DAvatarComponent(const Custom3DAvatarComponent& component,
                                                                      std::uint32_t width, std::uint32_t height) {
  auto bitmap = std::make_shared<ImageIOBitmap>();
  bitmap->width = width;
  bitmap->height = height;
  bitmap->rgba.assign(static_cast<std::size_t>(width) * height * 4, kBlank);
  // The assign gave alpha the grey value as well; this makes it opaque.
  for (std::size_t i = 3; i < bitmap->rgba.size(); i += 4) bitmap->rgba[i] = kOpaque;
  // Without colours the bands take the full height; with them, a height of 100 leaves rows 75 to
  // 99 to the swatches.
  auto bandsEnd = component.colors.empty() ? height : height * kBandShare / kShares;
  if (!component.elements.empty()) {
    auto count = static_cast<std::uint32_t>(component.elements.size());
    std::uint32_t i = 0;
    for (const auto& [category, id] : component.elements) {
      // Each band starts where the last one ended: 75 rows for 2 elements give 0 to 37 and 37 to
      // 75. With more elements than rows, some bands are empty.
      fill(*bitmap, 0, bandsEnd * i / count, width, bandsEnd * (i + 1) / count, shadeOf(category, id));
      ++i;
    }
  }
  if (!component.colors.empty()) {
    auto count = static_cast<std::uint32_t>(component.colors.size());
    std::uint32_t i = 0;
    for (const auto& [category, packed] : component.colors) {
      RGB rgb{static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
              static_cast<std::uint8_t>(packed)};
      fill(*bitmap, width * i / count, bandsEnd, width * (i + 1) / count, height, rgb);
      ++i;
    }
  }
  return bitmap;
}
