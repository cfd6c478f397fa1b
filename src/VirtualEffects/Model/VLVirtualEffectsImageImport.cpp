/*
 * Prepares picture files for use as backgrounds or avatar photos. checkAndResolveSizeImage makes
 * the thumbnail and, for a file over the size limit, cuts out the part given by cropFor and writes
 * it as a new JPEG. resizeImageProportionally scales a decoded photo without cropping. In both, an
 * empty result covers "no new file needed" as well as failure, so callers cannot tell the two
 * apart from the return value alone.
 */
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "AppKit/NSImage.h"
#include "Base/VLSettingLog.h"
#include "Bittern/BskGUID.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/UTType.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIODraw.h"
#include "ImageIO/ImageIOSource.h"
#include "Merlin/VLLogger.h"
#include "Plover/BskPaths.h"
#include "Starling/NSImage+VLThumbnail.h"

namespace fs = std::filesystem;

namespace VLVirtualEffectsImageImport {

// Both sizes must be above zero, since they are divided. Example: 4000 x 2000 is wider than 16:9,
// so the crop is about 3555.56 x 2000 at x 222, drawn at 1920 x 1080. A 1000 x 3000 image gives
// 1000 x 563 at y 1218 and is drawn at that size.
Crop cropFor(double w, double h) {
  const double ratio = static_cast<double>(kAspectRatio);
  Crop crop;
  if (w / h >= ratio) {
    crop.width = h * ratio;
    crop.height = h;
  } else {
    crop.width = w;
    // kAspectRatio is a float slightly above 16/9, so 3840 x 2160 lands in this branch and the
    // division gives a little under 2160. Rounding up restores 2160; rounding down would lose a
    // row.
    crop.height = std::ceil(w / ratio);
  }
  crop.x = std::floor((w - crop.width) / 2);
  crop.y = std::floor((h - crop.height) / 2);
  // Both sides must reach the limit before the fixed size is used, so a crop is never enlarged.
  // Otherwise the fraction is cut off: 888.9 becomes 888.
  bool big = crop.width >= kMaxWidth && crop.height >= kMaxHeight;
  crop.targetWidth = big ? kMaxWidth : static_cast<std::uint32_t>(crop.width);
  crop.targetHeight = big ? kMaxHeight : static_cast<std::uint32_t>(crop.height);
  return crop;
}

std::optional<std::string> checkAndResolveSizeImage(const std::string& imagePath, std::shared_ptr<NSImage>* thumbnail,
                                                    const char* name) {
  if (imagePath.empty() || !thumbnail) {
    VLSettingLog("[%s] param error!", name);
    return std::nullopt;
  }
  VLSettingLog("[%s] %s", name, VLLogger::rotatePIINSString(imagePath).c_str());
  // The size from the header; the pixels decoded once, at the coarsest scale
  // the result still needs, and the thumbnail made from that one decode.
  auto source = ImageIOSource::createWithPath(imagePath);
  if (!source) return std::nullopt;
  double w = source->width(), h = source->height();
  VLSettingLog("[%s] width: %lf, height: %lf", name, w, h);
  const ImageIOThumbnailOptions thumbnailOptions{static_cast<std::uint32_t>(kThumbnailPixels), false, true};
  // Small enough to use as it is: only the thumbnail is made, and the empty result tells the
  // caller to keep the original file.
  if (w <= kMaxWidth && h <= kMaxHeight) {
    // Decoded at the thumbnail's scale all the same: a file whose pixels are
    // damaged is no background, even when its embedded thumbnail is fine.
    auto decoded = source->createImage(source->denominatorCoveringLongSide(thumbnailOptions.maxPixelSize), true);
    if (!decoded) return std::nullopt;
    if (auto small = source->createThumbnail(thumbnailOptions, *decoded, source->decodedDenominator()))
      *thumbnail = vl_imageWithPixels(imagePath, std::move(*small));
    return std::nullopt;
  }
  VLSettingLog("[%s] width > 1920 || height > 1080", name);
  auto crop = cropFor(w, h);
  VLSettingLog("[%s] imagefromRect: {{%g, %g}, {%g, %g}}, imageDesRect: {{0, 0}, {%u, %u}}", name, crop.x, crop.y,
               crop.width, crop.height, crop.targetWidth, crop.targetHeight);
  // The smaller of the two ratios bounds the reduction, so the decoded crop still has enough
  // pixels on both sides. For 7680 x 4320 drawn at 1920 x 1080 the bound is 4.
  auto decoded = source->createImage(
      source->denominatorAtMost(std::min(crop.width / crop.targetWidth, crop.height / crop.targetHeight)), true);
  if (!decoded) return std::nullopt;
  // Read back after decoding, because the crop below must be scaled by the reduction that was
  // really used.
  unsigned denominator = source->decodedDenominator();
  if (auto small = source->createThumbnail(thumbnailOptions, *decoded, denominator))
    *thumbnail = vl_imageWithPixels(imagePath, std::move(*small));
  // A JPEG decoded at 1/n maps each n x n block of the file to one pixel.
  const double scale = 1.0 / denominator;
  // The crop is in file pixels and the decoded image may be smaller. At 1/4, a 7680 x 4320 crop
  // becomes 1920 x 1080 decoded pixels.
  auto drawn = ImageIODrawRect(*decoded, {crop.x * scale, crop.y * scale, crop.width * scale, crop.height * scale},
                               crop.targetWidth, crop.targetHeight);
  // The drawn copy is all that is needed from here, so the larger decoded image is freed before
  // the file is written.
  decoded.reset();
  auto folder = Bsk::GetVeltVideoBkgndCustomPath();
  if (!folder.empty()) {
    std::error_code ec;
    // Parents are made with default permissions, the folder itself with access for its owner only.
    // Errors are not looked at here, as a folder that could not be made shows up when the write
    // fails.
    fs::create_directories(fs::path(folder).parent_path(), ec);
    ::mkdir(folder.c_str(), 0700);
  }
  std::string path = folder.empty() ? std::string() : folder + "/" + Bsk::BskGUID().GetStr(0);
  if (folder.empty()) {
    VLSettingLog("[%s] Can't create path", name);
    return std::nullopt;
  }
  // A path to a file that was never written would replace the good original.
  if (!ImageIOWriteJPEG(drawn, path, kBackgroundJPEGQuality)) {
    VLSettingLog("[%s] Can't write %s", name, VLLogger::rotatePIINSString(path).c_str());
    std::error_code ec;
    fs::remove(path, ec);
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> resizeImageProportionally(const std::shared_ptr<NSImage>& image, double maxLongSide,
                                                     const char* name) {
  if (!image || !image->bitmap()) return std::nullopt;
  const auto& bitmap = *image->bitmap();
  double w = bitmap.width, h = bitmap.height;
  double longSide = w > h ? w : h;
  if (longSide <= maxLongSide) return std::nullopt;
  double scale = maxLongSide / longSide;
  // Rounds down but keeps at least one pixel. With a limit of 1000, 4000 x 3000 becomes 1000 x
  // 750, and 4000 x 1 becomes 1000 x 1 instead of 1000 x 0.
  auto newWidth = static_cast<std::uint32_t>(std::max(1.0, std::floor(w * scale)));
  auto newHeight = static_cast<std::uint32_t>(std::max(1.0, std::floor(h * scale)));
  auto scaled = ImageIODrawRect(bitmap, {0, 0, w, h}, newWidth, newHeight);
  auto folder = NSStringByExpandingTildeInPath(Bsk::GetVeltVideoCustom3DAvatarPath());
  if (folder.empty()) return std::nullopt;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) return std::nullopt;
  auto path = folder + "/" + Bsk::BskGUID().GetStr(0) + ".jpg";
  // Written under another name and then renamed, so the .jpg name never belongs to a half-written
  // file. Both failure paths remove the temporary file.
  auto temporary = path + ".tmp";
  if (!ImageIOWriteJPEG(scaled, temporary, kPhotoJPEGQuality)) {
    fs::remove(temporary, ec);
    return std::nullopt;
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return std::nullopt;
  }
  VLSettingLog("[%s] resizeImageProportionally from (%lf x %lf) to (%lf x %lf), path: %s", name, w, h,
               static_cast<double>(newWidth), static_cast<double>(newHeight),
               VLLogger::rotatePIINSString(path).c_str());
  return path;
}

bool fileIsImageType(const std::string& extension) {
  // Judges by the extension alone, without opening a file; an extension with no known type counts
  // as not an image.
  auto identifier = UTType::preferredIdentifierForExtension(extension);
  return identifier && UTType::conformsToImage(*identifier);
}

}  // namespace VLVirtualEffectsImageImport
