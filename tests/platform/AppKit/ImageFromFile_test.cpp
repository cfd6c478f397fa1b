#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSImage.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "support/FifoFile.h"
#include "support/HostileImages.h"
#include "support/MemoryCeiling.h"
#include "support/TaskEnvironment.h"

namespace {

namespace fs = std::filesystem;

ImageIOBitmap striped(std::uint32_t width, std::uint32_t height) {
  ImageIOBitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{width} * height * 4)};
  for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = static_cast<std::uint8_t>(i * 13 % 251);
  return bitmap;
}

void keepFirstBytes(const fs::path& from, const fs::path& to, std::size_t count) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(to, std::ios::binary) << bytes.substr(0, count);
}

// Reading checks the file and its header at once: what is no picture file,
// or has a damaged header, is nil then, and no pixel is decoded for any.
TEST(ImageFromFileTest, ReadingChecksTheHeaderAndDecodesNothing) {
  TaskEnvironment env;
  auto dir = env.tempDirectory();
  ASSERT_TRUE(ImageIOWritePNG(striped(40, 30), (dir / "a.png").string()));
  ASSERT_TRUE(ImageIOWriteJPEG(striped(24, 18), (dir / "a.jpg").string(), 90));
  keepFirstBytes(dir / "a.png", dir / "header-cut.png", 20);
  std::ofstream(dir / "text.png") << "not a picture";
  fs::create_directory(dir / "folder.png");
  velt_testing::FifoFile fifo(dir / "photo.png");
  ASSERT_TRUE(fifo.made());
  ImageIOResetDecodedPixelCountForTesting();
  auto png = NSImage::initWithContentsOfURL((dir / "a.png").string());
  auto jpeg = NSImage::initWithContentsOfURL((dir / "a.jpg").string());
  ASSERT_TRUE(png && jpeg);
  EXPECT_EQ(png->size(), (NSSize{40, 30}));
  EXPECT_EQ(jpeg->size(), (NSSize{24, 18}));
  for (const char* name : {"gone.png", "header-cut.png", "text.png", "folder.png", "photo.png"}) {
    EXPECT_FALSE(NSImage::initWithContentsOfURL((dir / name).string())) << name;
    EXPECT_FALSE(NSImage::initWithContentsOfFile((dir / name).string())) << name;
  }
  EXPECT_EQ(ImageIODecodedPixelCount(), 0u);
  EXPECT_FALSE(fifo.waitedOn());
}

// The pixels are decoded on first use, from the bytes read then (the file
// may be gone by now), and kept: asking again decodes nothing.
TEST(ImageFromFileTest, PixelsAreDecodedOnFirstUseAndKept) {
  TaskEnvironment env;
  auto path = (env.tempDirectory() / "a.png").string();
  auto picture = striped(40, 30);
  ASSERT_TRUE(ImageIOWritePNG(picture, path));
  auto image = NSImage::initWithContentsOfURL(path);
  ASSERT_TRUE(image);
  fs::remove(path);
  ImageIOResetDecodedPixelCountForTesting();
  auto pixels = image->bitmap();
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->rgba, picture.rgba);
  EXPECT_EQ(ImageIODecodedPixelCount(), 40u * 30u);
  EXPECT_EQ(image->bitmap(), pixels);
  EXPECT_EQ(ImageIODecodedPixelCount(), 40u * 30u);
  // Pixels given later replace the file's.
  auto given = std::make_shared<const ImageIOBitmap>(striped(2, 2));
  image->setBitmap(given);
  EXPECT_EQ(image->bitmap(), given);
}

// The kit's refusals hold at first use: pixels that are damaged, or a
// picture over the ceiling, give an image of the header's size with no
// pixels, and a header claiming more than its data holds costs little.
TEST(ImageFromFileTest, DamagedOrOversizedPixelsAreRefusedAtFirstUse) {
  TaskEnvironment env;
  auto dir = env.tempDirectory();
  ASSERT_TRUE(ImageIOWriteJPEG(striped(64, 64), (dir / "whole.jpg").string(), 90));
  keepFirstBytes(dir / "whole.jpg", dir / "cut.jpg", static_cast<std::size_t>(fs::file_size(dir / "whole.jpg") / 2));
  hostile_images::writePNGClaiming(dir / "over.png", 30000, 30000);
  hostile_images::writePNGClaiming(dir / "within.png", 10000, 10000);
  velt_testing::expectWithinMemory(
      [&] {
        bool refused = true;
        for (auto [name, side] : {std::pair{"cut.jpg", 64.0}, {"over.png", 30000.0}, {"within.png", 10000.0}}) {
          auto image = NSImage::initWithContentsOfURL((dir / name).string());
          bool asRead = image && image->size() == NSSize{side, side};
          bool noPixels = image && !image->bitmap() && !image->bitmap();
          if (!asRead || !noPixels) std::fprintf(stderr, "%s: read %d, refused at use %d\n", name, asRead, noPixels);
          refused = refused && asRead && noPixels;
        }
        return refused;
      },
      kImageIOMaxDecodedBytes + (64u << 20), 32u << 20);
}

}  // namespace
