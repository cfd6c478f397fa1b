#include <gtest/gtest.h>

#include <memory>

#include "AppKit/NSAffineTransform.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"
#include "ImageIO/ImageIOBitmap.h"

namespace {

constexpr int kCopy = 1;
constexpr int kSourceOver = 2;

// A 4 x 2 picture, each pixel its own colour: 0xRRGGBBAA with R = x, G = y.
std::shared_ptr<NSImage> numbered() {
  auto pixels = std::make_shared<ImageIOBitmap>();
  pixels->width = 4;
  pixels->height = 2;
  for (std::uint32_t y = 0; y < 2; ++y)
    for (std::uint32_t x = 0; x < 4; ++x)
      pixels->rgba.insert(pixels->rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 0xFF});
  auto image = std::make_shared<NSImage>("numbered", NSSize{4, 2});
  image->setBitmap(pixels);
  return image;
}

// Fills and copies land on real pixels, rows from the top, AppKit's origin at
// the bottom left; a -1 scale about the centre mirrors exactly.
TEST(ImageFocusTest, FillsCopiesAndMirrorsComposeRealPixels) {
  auto source = numbered();
  auto canvas = std::make_shared<NSImage>("canvas", NSSize{6, 2});
  canvas->lockFocus();
  EXPECT_TRUE(NSImage::hasFocusedImage());
  NSImage::fillRectInFocus({{0, 0}, {6, 1}}, NSColor::withHex(0x102030, 0x102030));
  auto shift = NSAffineTransform::transform();
  shift.translateXBy(2, 0);
  shift.concat();
  source->drawInRect({{0, 0}, {4, 2}}, NSRect{}, kSourceOver, 1.0);
  canvas->unlockFocus();
  EXPECT_FALSE(NSImage::hasFocusedImage());
  const auto& drawn = *canvas->bitmap();
  ASSERT_EQ(drawn.width, 6u);
  EXPECT_EQ(drawn.pixelAt(0, 0), 0u);           // top row, left of the copy: untouched
  EXPECT_EQ(drawn.pixelAt(0, 1), 0x102030FFu);  // bottom row: the fill
  EXPECT_EQ(drawn.pixelAt(2, 0), 0x000000FFu);  // the copy's top-left pixel
  EXPECT_EQ(drawn.pixelAt(5, 1), 0x030100FFu);

  auto mirrored = std::make_shared<NSImage>("mirrored", NSSize{4, 2});
  mirrored->lockFocus();
  auto flip = NSAffineTransform::transform();
  flip.translateXBy(2, 1);
  flip.scaleXBy(-1, 1);
  flip.translateXBy(-2, -1);
  flip.concat();
  source->drawInRect({{0, 0}, {4, 2}}, NSRect{}, kCopy, 0.5);
  mirrored->unlockFocus();
  for (std::uint32_t y = 0; y < 2; ++y)
    for (std::uint32_t x = 0; x < 4; ++x)
      EXPECT_EQ(mirrored->bitmap()->pixelAt(x, y), (source->bitmap()->pixelAt(3 - x, y) & 0xFFFFFF00u) | 0x80u);
}

}  // namespace
