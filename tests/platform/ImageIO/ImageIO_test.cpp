#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIODraw.h"
#include "ImageIO/ImageIOEncodedImage.h"
#include "ImageIO/ImageIOSource.h"
#include "support/FifoFile.h"
#include "support/HostileImages.h"
#include "support/MemoryCeiling.h"
#include "support/TaskEnvironment.h"

namespace {

// Left half blue, right half red, fully opaque.
ImageIOBitmap halves(std::uint32_t width, std::uint32_t height) {
  ImageIOBitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) {
      std::uint8_t* p = &bitmap.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      bool left = x < width / 2;
      p[0] = left ? 0 : 220;
      p[1] = 0;
      p[2] = left ? 200 : 0;
      p[3] = 255;
    }
  return bitmap;
}

bool near(std::uint32_t pixel, std::uint32_t expected, int tolerance) {
  for (int shift = 8; shift < 32; shift += 8)
    if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > tolerance)
      return false;
  return true;
}

// The header alone: format and claimed size, with no pixel decoded.
TEST(ImageIOTest, HeadersTellFormatAndSizeWithoutDecoding) {
  TaskEnvironment env;
  auto dir = env.tempDirectory();
  ASSERT_TRUE(ImageIOWritePNG(halves(40, 30), (dir / "a.png").string()));
  ASSERT_TRUE(ImageIOWriteJPEG(halves(40, 30), (dir / "a.jpg").string(), 90));
  hostile_images::writePNGClaiming(dir / "huge.png", 40000, 40000);
  std::ofstream(dir / "text.png") << "not a picture";
  ImageIOResetDecodedPixelCountForTesting();
  auto png = ImageIOReadHeader((dir / "a.png").string());
  auto jpg = ImageIOReadHeader((dir / "a.jpg").string());
  auto huge = ImageIOReadHeader((dir / "huge.png").string());
  ASSERT_TRUE(png && jpg && huge);
  EXPECT_EQ(png->format, ImageIOFormat::PNG);
  EXPECT_EQ(jpg->format, ImageIOFormat::JPEG);
  EXPECT_EQ(std::pair(jpg->width, jpg->height), std::pair(40u, 30u));
  EXPECT_EQ(std::pair(huge->width, huge->height), std::pair(40000u, 40000u));
  EXPECT_FALSE(ImageIOReadHeader((dir / "text.png").string()));
  EXPECT_FALSE(ImageIOReadHeader((dir / "gone.png").string()));
  EXPECT_EQ(ImageIODecodedPixelCount(), 0u);
}

// A FIFO named like a picture, a folder and a device are no picture files:
// each read refuses them at once, and none waits for a FIFO's writer.
TEST(ImageIOTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  TaskEnvironment env;
  velt_testing::FifoFile fifo(env.tempDirectory() / "photo.png");
  ASSERT_TRUE(fifo.made());
  std::filesystem::create_directory(env.tempDirectory() / "folder.png");
  for (const auto& path : {fifo.string(), (env.tempDirectory() / "folder.png").string(), std::string("/dev/zero")}) {
    EXPECT_FALSE(ImageIOReadHeader(path)) << path;
    EXPECT_FALSE(ImageIOReadFile(path)) << path;
    EXPECT_FALSE(ImageIOSource::createWithPath(path)) << path;
    EXPECT_FALSE(ImageIOCreateThumbnailAtPath(path, {224, false, true})) << path;
    EXPECT_FALSE(ImageIOEncodedImage::readFile(path)) << path;
  }
  EXPECT_FALSE(fifo.waitedOn());
}

}  // namespace

TEST(ImageIOTest, PNGAndJPEGFilesRoundTripAndThumbnailsKeepTheirPicture) {
  TaskEnvironment env;
  auto png = (env.tempDirectory() / "halves.png").string(), jpeg = (env.tempDirectory() / "halves.jpg").string();
  // The larger is past 32 MiB, whose pixels get memory of their own, backed
  // by huge pages where the system has them.
  for (auto [width, height] : {std::pair{4096u, 2048u}, std::pair{300u, 150u}}) {
    auto source = halves(width, height);
    ASSERT_TRUE(ImageIOWritePNG(source, png));
    ASSERT_TRUE(ImageIOWriteJPEG(source, jpeg, 95));
    auto fromPNG = ImageIOReadFile(png);
    ASSERT_TRUE(fromPNG);
    EXPECT_EQ(fromPNG->rgba, source.rgba) << width;
    auto fromJPEG = ImageIOReadFile(jpeg);
    ASSERT_TRUE(fromJPEG);
    EXPECT_EQ(fromJPEG->width, width);
    EXPECT_EQ(fromJPEG->height, height);
    EXPECT_TRUE(near(fromJPEG->pixelAt(width / 15, height / 2), 0x0000C8FF, 12)) << width;
    EXPECT_TRUE(near(fromJPEG->pixelAt(width - width / 15, height / 2), 0xDC0000FF, 12)) << width;
  }

  // The smaller's files, read again for its thumbnails.
  auto fromPNG = ImageIOReadFile(png);
  auto fromJPEG = ImageIOReadFile(jpeg);
  ASSERT_TRUE(fromPNG && fromJPEG);

  struct Case {
    std::uint32_t max, width, height;
  };
  for (auto c : {Case{100, 100, 50}, Case{224, 224, 112}, Case{300, 300, 150}, Case{1000, 300, 150}}) {
    auto thumb = ImageIOThumbnail(*fromPNG, c.max);
    EXPECT_EQ(thumb.width, c.width) << c.max;
    EXPECT_EQ(thumb.height, c.height) << c.max;
    EXPECT_EQ(thumb.pixelAt(1, c.height / 2), 0x0000C8FFu) << c.max;
    EXPECT_EQ(thumb.pixelAt(c.width - 2, c.height / 2), 0xDC0000FFu) << c.max;
  }
  // A thumbnail written out is a file that reads back the same.
  auto thumbPath = (env.tempDirectory() / "thumb.png").string();
  auto thumb = ImageIOThumbnail(*fromJPEG, 64);
  ASSERT_TRUE(ImageIOWritePNG(thumb, thumbPath));
  EXPECT_EQ(ImageIOReadFile(thumbPath)->rgba, thumb.rgba);
}

TEST(ImageIOTest, MissingOtherOrDamagedFilesReadAsNothing) {
  TaskEnvironment env;
  auto dir = env.tempDirectory();
  auto good = halves(40, 20);
  ASSERT_TRUE(ImageIOWritePNG(good, (dir / "good.png").string()));
  ASSERT_TRUE(ImageIOWriteJPEG(good, (dir / "good.jpg").string(), 80));
  auto truncate = [&](const char* from, const char* to, std::size_t keep) {
    std::ifstream in(dir / from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(dir / to, std::ios::binary) << bytes.substr(0, keep);
  };
  truncate("good.png", "short.png", 40);
  truncate("good.jpg", "short.jpg", 30);
  truncate("good.jpg", "cut.jpg", 400);  // the pixels end early
  std::ofstream(dir / "text.png") << "not an image at all";
  for (const char* name : {"absent.png", "short.png", "short.jpg", "cut.jpg", "text.png"})
    EXPECT_FALSE(ImageIOReadFile((dir / name).string())) << name;
  EXPECT_FALSE(ImageIOWritePNG(ImageIOBitmap{}, (dir / "empty.png").string()));
  EXPECT_FALSE(ImageIOWriteJPEG(good, (dir / "no-such-folder" / "x.jpg").string(), 80));
  // An encoder error (here: wider than a JPEG can be) is a failed write, not
  // the end of the process.
  ImageIOBitmap wide{70000, 1, std::vector<std::uint8_t>(70000 * 4, 255)};
  EXPECT_FALSE(ImageIOWriteJPEG(wide, (dir / "wide.jpg").string(), 80));
}

TEST(ImageIOTest, OrientationsTurnThePixelsUpright) {
  // 3 by 2, each pixel numbered 10 * row + column.
  ImageIOBitmap source{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 0)};
  for (std::uint32_t y = 0; y < 2; ++y)
    for (std::uint32_t x = 0; x < 3; ++x) source.rgba[(y * 3 + x) * 4] = static_cast<std::uint8_t>(10 * y + x);
  struct Case {
    int orientation;
    std::uint32_t width;
    std::vector<int> topRow;
  };
  const Case cases[] = {{1, 3, {0, 1, 2}},    {2, 3, {2, 1, 0}}, {3, 3, {12, 11, 10}},
                        {4, 3, {10, 11, 12}}, {5, 2, {0, 10}},   {6, 2, {10, 0}},
                        {7, 2, {12, 2}},      {8, 2, {2, 12}},   {9, 3, {0, 1, 2}}};
  for (const auto& c : cases) {
    auto turned = ImageIOApplyOrientation(source, c.orientation);
    EXPECT_EQ(turned.width, c.width) << c.orientation;
    EXPECT_EQ(turned.width * turned.height, 6u) << c.orientation;
    std::vector<int> top;
    for (std::uint32_t x = 0; x < turned.width; ++x) top.push_back(turned.rgba[x * 4]);
    EXPECT_EQ(top, c.topRow) << c.orientation;
  }
}

TEST(ImageIOTest, ThumbnailsUseTheEmbeddedOneOrAScaledDecode) {
  TaskEnvironment env;
  auto path = (env.tempDirectory() / "photo.jpg").string();
  ASSERT_TRUE(ImageIOWriteJPEGWithExif(halves(2000, 1500), path, 80, 6, halves(160, 120)));
  EXPECT_EQ(ImageIOOrientationAtPath(path), 6);
  ASSERT_TRUE(ImageIOReadFile(path));  // still an ordinary JPEG

  ImageIOResetDecodedPixelCountForTesting();
  auto embedded = ImageIOCreateThumbnailAtPath(path, {224, false, false});
  ASSERT_TRUE(embedded);
  EXPECT_EQ(embedded->width, 160u);
  EXPECT_EQ(ImageIODecodedPixelCount(), 160u * 120u);

  ImageIOResetDecodedPixelCountForTesting();
  auto upright = ImageIOCreateThumbnailAtPath(path, {224, true, true});
  ASSERT_TRUE(upright);
  EXPECT_EQ(upright->width, 168u);
  EXPECT_EQ(upright->height, 224u);
  // An eighth of 2000 still covers 224; the full image is never decoded.
  EXPECT_EQ(ImageIODecodedPixelCount(), 250u * 188u);

  auto plain = (env.tempDirectory() / "plain.jpg").string();
  ASSERT_TRUE(ImageIOWriteJPEG(halves(400, 300), plain, 80));
  EXPECT_EQ(ImageIOOrientationAtPath(plain), 1);
  auto fromImage = ImageIOCreateThumbnailAtPath(plain, {224, false, true});
  ASSERT_TRUE(fromImage);
  EXPECT_EQ(fromImage->width, 224u);
  EXPECT_TRUE(near(fromImage->pixelAt(10, 80), 0x0000C8FF, 16));
}

// Headers from outside may claim any size: nothing is allocated for a file
// over the decoding budget, a JPEG that a caller may have smaller decodes at
// the first scale that fits before its data runs out, and a PNG within the
// budget costs only the rows its data holds.
TEST(ImageIOTest, FilesClaimingTooManyPixelsReadAsDamagedWithinASmallMemoryBudget) {
  TaskEnvironment env;
  auto dir = env.tempDirectory();
  hostile_images::writeJPEGClaiming(dir / "60000.jpg", 60000, 60000);
  hostile_images::writeJPEGClaiming(dir / "30000.jpg", 30000, 30000);
  hostile_images::writeJPEGClaiming(dir / "20000.jpg", 20000, 20000);
  hostile_images::writePNGClaiming(dir / "header.png", 30000, 30000);
  hostile_images::writePNGClaiming(dir / "within.png", 10000, 10000);
  hostile_images::writePNGBomb(dir / "bomb.png", 20000);
  EXPECT_LT(std::filesystem::file_size(dir / "60000.jpg"), 1000u);
  EXPECT_LT(std::filesystem::file_size(dir / "header.png"), 100u);
  EXPECT_LT(std::filesystem::file_size(dir / "bomb.png"), 500'000u);

  velt_testing::expectWithinMemory(
      [&] {
        bool allDamaged = true;
        auto expectNothing = [&](const char* name, const char* call, bool answered) {
          if (!answered) return;
          std::fprintf(stderr, "%s: %s answered an image\n", name, call);
          allDamaged = false;
        };
        struct Shrunk {
          const char* name;
          unsigned denominator;  // the first that fits; 1 for a PNG, which cannot shrink
        };
        for (auto file : {Shrunk{"60000.jpg", 8}, Shrunk{"30000.jpg", 4}, Shrunk{"20000.jpg", 2},
                          Shrunk{"header.png", 1}, Shrunk{"within.png", 1}, Shrunk{"bomb.png", 1}}) {
          auto path = (dir / file.name).string();
          expectNothing(file.name, "ReadFile", ImageIOReadFile(path).has_value());
          for (bool always : {false, true})
            expectNothing(file.name, "CreateThumbnailAtPath",
                          ImageIOCreateThumbnailAtPath(path, {224, always, true}).has_value());
          auto source = ImageIOSource::createWithPath(path);
          if (!source) {
            std::fprintf(stderr, "%s: the header did not read\n", file.name);
            allDamaged = false;
            continue;
          }
          expectNothing(file.name, "createImage", source->createImage(1, true).has_value());
          if (source->decodedDenominator() != file.denominator) {
            std::fprintf(stderr, "%s: decoded at 1/%u\n", file.name, source->decodedDenominator());
            allDamaged = false;
          }
        }
        return allDamaged;
      },
      kImageIOMaxDecodedBytes + (64u << 20), 32u << 20);
}

TEST(ImageIOTest, DrawingARectInterpolatesEachChannelInItsPlace) {
  // Two pixels, every channel different.
  ImageIOBitmap pair{2, 1, {10, 20, 30, 40, 110, 120, 230, 250}};
  // At its own size the image comes back as it is.
  EXPECT_EQ(ImageIODrawRect(pair, {0, 0, 2, 1}, 2, 1).rgba, pair.rgba);
  // Four times wider: the ends keep the pixels, the middle is their average.
  auto wide = ImageIODrawRect(pair, {0, 0, 2, 1}, 8, 1);
  EXPECT_EQ(wide.pixelAt(0, 0), 0x0A141E28u);
  EXPECT_EQ(wide.pixelAt(7, 0), 0x6E78E6FAu);
  std::vector<int> middle;
  for (int c = 0; c < 4; ++c) middle.push_back((wide.rgba[3 * 4 + c] + wide.rgba[4 * 4 + c]) / 2);
  EXPECT_EQ(middle, (std::vector<int>{60, 70, 130, 145}));
  // A source rectangle: the right half of a blue | red image is red throughout.
  auto right = ImageIODrawRect(halves(400, 100), {200, 0, 200, 100}, 160, 90);
  for (std::uint32_t x : {0u, 80u, 159u}) EXPECT_EQ(right.pixelAt(x, 45), 0xDC0000FFu) << x;
  EXPECT_TRUE(ImageIODrawRect(ImageIOBitmap{}, {0, 0, 1, 1}, 4, 4).isEmpty());
}
