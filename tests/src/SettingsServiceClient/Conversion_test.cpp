/*
 * Checks the value conversions between the app's types and the service's types, then the utility
 * that wraps image files as bitmap resources. The conversions are tested mainly at their edges:
 * fractions, values out of range, not-a-number and codes with no counterpart, which turn into a
 * clamped value or zero instead of an error. The bitmap part shows that a failed load still
 * returns an object, which has to be released like a successful one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "AppKit/NSBitmapImageRep.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSHandleHolder.h"
#include "SettingsServiceClient/VLPSMediaDataUtil.h"
#include "support/TaskEnvironment.h"

TEST(ConversionTest, RectanglesTruncateAndSaturate) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Truncation goes towards zero, so -1.9 becomes -1 and not -2.
  EXPECT_EQ(PSRectFromNSRect(1.9, -1.9, 100.5, 0.4), (ps::PSRect{1, -1, 100, 0}));
  // 3e9 and -3e9 lie outside the 32-bit range and stop at its ends, and not-a-number becomes 0.
  // The minimum is written as a subtraction because 2147483648 itself does not fit an int.
  EXPECT_EQ(PSRectFromNSRect(3e9, -3e9, kNaN, 2147483647.9), (ps::PSRect{2147483647, -2147483647 - 1, 0, 2147483647}));
}

// Red sits in the lowest byte and alpha in the highest. Red 1, green 0.5, blue 0 and alpha 1 thus
// give the bytes FF, 7F, 00 and FF, read upwards, or 0xFF007FFF.
TEST(ConversionTest, ColoursPackPerChannelWithoutSpilling) {
  struct Case {
    VLPSRGBAColor color;
    NVQ_MC_DATA_BLOCK_COLOR packed;
  };
  const Case cases[] = {
      {{1, 1, 1, 1}, 0xFFFFFFFFu},          // opaque white: the top bit too
      {{1, 0.5, 0, 1}, 0xFF007FFFu},        // 127.5 truncates to 127
      {{0.4, 0.4, 0.4, 0.4}, 0x66666666u},  // 102
      {{-0.5, -0.001, 0, 1}, 0xFF000000u},  // negative fractions give 0, not a borrow
      {{1.5, 0, 0, 0}, 0x000000FFu},        // beyond 1 stays in its own channel
      {{std::nan(""), 0, 0, 1}, 0xFF000000u},
  };
  for (const auto& c : cases) EXPECT_EQ(PSColorFromNSColor(c.color), c.packed) << c.color.red << " " << c.color.green;

  EXPECT_EQ(NSColorFromPSColor(0), (VLPSRGBAColor{0, 0, 0, 0}));
  // The lowest byte, FF, comes back as red 1.0 and the highest, 80, as alpha 128/255. That
  // quotient is not exact, so a comparison with a double-precision division would fail.
  auto back = NSColorFromPSColor(0x800000FFu);
  EXPECT_EQ(back.red, 1.0);
  EXPECT_EQ(back.green, 0.0);
  EXPECT_EQ(back.alpha, static_cast<double>(128.0f / 255.0f));  // single precision, widened
}

TEST(ConversionTest, ScenesResolutionsAndFrameSizes) {
  for (ps::PSScene scene : {0, 5, -1, 7}) EXPECT_EQ(vlSceneFromPSScene(scene), 0u) << scene;
  for (ps::PSScene scene : {1, 2, 3, 4}) EXPECT_EQ(vlSceneFromPSScene(scene), static_cast<VLPSScene>(scene));
  EXPECT_EQ(psSceneFromVLScene(5), 0);
  EXPECT_EQ(psSceneFromVLScene(3), 3);

  struct Case {
    VLPSResolutionType resolution;
    ps::PSFrameResolution ps;
    std::int32_t frameSize;
  };
  // Only listed single-bit values convert: 3 combines two bits and gives 0. Values 4 and 8 share
  // frame size 3, while bit 30 converts but has no frame size. Bit 31 gives 0 in both directions
  // of the table.
  const Case cases[] = {{1, 1, 1},        {2, 2, 2},     {4, 4, 3},
                        {8, 8, 3},        {16, 16, 4},   {32, 32, 5},
                        {64, 64, 6},      {128, 128, 7}, {1u << 30, 1 << 30, 0},
                        {3, 0, 0},        {0, 0, 0},     {256, 0, 0},
                        {1ul << 31, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(psResolutionFromVLResolution(c.resolution), c.ps) << c.resolution;
    EXPECT_EQ(psFrameSizeFromVLResolution(c.resolution), c.frameSize) << c.resolution;
    // Zero is left out because several inputs map to it, so it cannot lead back to the one it came
    // from.
    if (c.ps) {
      EXPECT_EQ(vlResolutionFromPSResolution(c.ps), c.resolution);
    }
  }
  for (ps::PSFrameResolution unknown : {5, -1, 0, 512}) EXPECT_EQ(vlResolutionFromPSResolution(unknown), 0u);
}

TEST(ConversionTest, BitmapResourcesAreNeverNullAndMeasureInPoints) {
  TaskEnvironment env;
  VLPSMediaDataUtil util;
  auto png = env.tempDirectory() / "tile.png";
  {
    // Only the start of a PNG is written, without pixel data, so the size has to come from the
    // header. The enclosing scope closes the stream before the file is read.
    std::ofstream out(png, std::ios::binary);
    const unsigned char header[] = {0x89, 'P', 'N', 'G',  '\r', '\n', 0x1A, '\n', 0,    0, 0, 13, 'I', 'H', 'D',
                                    'R',  0,   0,   0x01, 0x40, 0,    0,    0,    0xF0, 8, 6, 0,  0,   0};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
  }
  auto notImage = env.tempDirectory() / "notes.txt";
  std::ofstream(notImage) << "not an image at all, but long enough";

  // An empty path, a file that is no image and a missing file end alike: a resource with null data
  // and zero size. Callers must therefore test the data, not the resource.
  for (const std::string& path : {std::string(), notImage.string(), (env.tempDirectory() / "missing.png").string()}) {
    ps::IPSBitmapResource* resource = util.GetImageBitmap(path);
    ASSERT_NE(resource, nullptr) << path;
    EXPECT_EQ(resource->GetData(), nullptr);
    EXPECT_EQ(resource->GetImageWidth(), 0u);
    EXPECT_EQ(resource->GetImageHeight(), 0u);
    util.ReleaseImageBitmap(resource);
  }
  for (bool lossless : {false, true}) {
    ps::IPSBitmapResource* resource =
        lossless ? util.GetLosslessBitmap(png.string()) : util.GetImageBitmap(png.string());
    // The data is an untyped pointer and the cast below checks nothing, so null is ruled out
    // first.
    ASSERT_NE(resource->GetData(), nullptr);
    auto* bitmap = static_cast<NSBitmapImageRep*>(resource->GetData());
    EXPECT_EQ(bitmap->size(), (NSSize{320, 240}));
    EXPECT_EQ(bitmap->isLossless(), lossless);
    EXPECT_EQ(resource->GetImageWidth(), 320u);
    EXPECT_EQ(resource->GetImageHeight(), 240u);
    util.ReleaseImageBitmap(resource);
  }
  // Releasing null is accepted, so callers need no check of their own.
  util.ReleaseImageBitmap(nullptr);

  int target = 0;
  VLPSHandleHolder holder;
  EXPECT_EQ(holder.handle(), nullptr);
  holder.setHandle(&target);
  EXPECT_EQ(holder.handle(), &target);
}
