#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class NSImage;

// The image work of a background import, the same in both processes.
namespace VLVirtualEffectsImageImport {

inline constexpr std::uint32_t kMaxWidth = 1920;
inline constexpr std::uint32_t kMaxHeight = 1080;
inline constexpr float kAspectRatio = 16.0f / 9.0f;
inline constexpr double kThumbnailPixels = 224;
inline constexpr int kBackgroundJPEGQuality = 40;
inline constexpr int kPhotoJPEGQuality = 80;

struct Crop {
  double x = 0, y = 0, width = 0, height = 0;
  std::uint32_t targetWidth = 0, targetHeight = 0;
};
// The centred 16:9 part of a w x h image and the size it is drawn at.
Crop cropFor(double width, double height);

// Larger than 1920 x 1080: the centred 16:9 part at most that size, as a
// JPEG in the custom-background folder (its path); nil when the file is to
// be used as it is or the check failed. The thumbnail comes back either way
// when the file decodes.
std::optional<std::string> checkAndResolveSizeImage(const std::string& imagePath, std::shared_ptr<NSImage>* thumbnail,
                                                    const char* managerName);
// The photo scaled to maxLongSide as a JPEG in the custom-avatar folder;
// nil when no scaling is needed or it failed.
std::optional<std::string> resizeImageProportionally(const std::shared_ptr<NSImage>& image, double maxLongSide,
                                                     const char* managerName);
bool fileIsImageType(const std::string& extension);

}  // namespace VLVirtualEffectsImageImport
