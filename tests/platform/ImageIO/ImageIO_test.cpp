#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ImageIO/ImageIO.h"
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

}  // namespace

TEST(ImageIOTest, PNGAndJPEGFilesRoundTripAndThumbnailsKeepTheirPicture) {
  TaskEnvironment env;
  auto png = (env.tempDirectory() / "halves.png").string(), jpeg = (env.tempDirectory() / "halves.jpg").string();
  auto source = halves(300, 150);
  ASSERT_TRUE(ImageIOWritePNG(source, png));
  ASSERT_TRUE(ImageIOWriteJPEG(source, jpeg, 95));

  auto fromPNG = ImageIOReadFile(png);
  ASSERT_TRUE(fromPNG);
  EXPECT_EQ(fromPNG->rgba, source.rgba);
  auto fromJPEG = ImageIOReadFile(jpeg);
  ASSERT_TRUE(fromJPEG);
  EXPECT_EQ(fromJPEG->width, 300u);
  EXPECT_EQ(fromJPEG->height, 150u);
  EXPECT_TRUE(near(fromJPEG->pixelAt(20, 75), 0x0000C8FF, 12));
  EXPECT_TRUE(near(fromJPEG->pixelAt(280, 75), 0xDC0000FF, 12));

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
}
