#pragma once

// What the tip and outfit tests share: each copy's classes
// (testing/Realistic/OutfitCopies.h), and a strip of garments seeded over
// real image files in the case's folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ImageIO/ImageIO.h"
#include "src/Avatar/RealisticAvatarCopies.h"
#include "testing/Realistic/OutfitCopies.h"

using velt_testing::MainOutfitCopy;
using velt_testing::MeetingOutfitCopy;

using OutfitCopies = ::testing::Types<MainOutfitCopy, MeetingOutfitCopy>;

// The strip's garments by their place in the host's store.
enum Garment : std::int64_t { kPNG, kJPEG, kMissingFile, kUndecodable, kAllEmpty, kGarmentCount };
inline constexpr std::int32_t kGarmentCategory = 2;

// Both services seeded with the same garments; thumbnails and previews are
// real files in the case's folder (one path names no file, one file is no
// image), and the last garment's five strings are empty.
template <class Copy>
class OutfitTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  void SetUp() override {
    RealisticAvatarCopyTest<Copy>::SetUp();
    ImageIOBitmap pixels{4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 0x80)};
    ASSERT_TRUE(ImageIOWritePNG(pixels, file("blazer.png")));
    ASSERT_TRUE(
        ImageIOWriteJPEG(ImageIOBitmap{6, 2, std::vector<std::uint8_t>(6 * 2 * 4, 0x40)}, file("shirt.jpg"), 90));
    ASSERT_TRUE(ImageIOWritePNG(pixels, file("blazer-preview.png")));
    std::ofstream(file("broken.png")) << "not an image";
    auto garment = [](int index, const std::string& thumbnail, const char* name, const char* preview,
                      const std::string& previewPath) {
      return nlohmann::json{{"type", 7},
                            {"index", index},
                            {"version", index + 10},
                            {"order", 5 - index},
                            {"thumbnail", thumbnail},
                            {"thumbnailFileId", "t" + std::to_string(index)},
                            {"fileId", "f" + std::to_string(index)},
                            {"name", name},
                            {"description", "d"},
                            {"preview", preview},
                            {"previewFileId", "pf"},
                            {"previewPath", previewPath}};
    };
    nlohmann::json seed = {{"garments",
                            {garment(1, file("blazer.png"), "Blazer", "downloaded", file("blazer-preview.png")),
                             garment(2, file("shirt.jpg"), "Shirt", "downloading", ""),
                             garment(3, file("gone.png"), "Coat", "missing", file("coat-preview.png")),
                             garment(4, file("broken.png"), "Vest", "downloaded", ""),
                             {{"type", 8}, {"index", 1}, {"version", 2}, {"order", 9}, {"preview", "missing"}}}}};
    ASSERT_TRUE(Copy::seed(seed));
    this->serviceCalls();
  }
  std::string file(const std::string& name) { return (this->env.tempDirectory() / name).string(); }
  const velt_data::PhotorealisticAvatarElement_s* record(Garment which) {
    return this->helper().getElementByCategoryAndIndex(kGarmentCategory, which);
  }
  std::shared_ptr<typename Copy::Model> model(Garment which) { return Copy::fromRecord(record(which)); }
};
