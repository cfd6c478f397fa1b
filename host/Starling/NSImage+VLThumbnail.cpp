#include "AppKit/NSImage.h"
#include "ImageIO/ImageIO.h"
#include "Starling/NSImage+VLThumbnail.h"

std::shared_ptr<NSImage> vl_thumbnailWithContentsOfURL(const std::string& path, double maxPixelSize) {
  auto decoded = ImageIOReadFile(path);
  if (!decoded) return nullptr;
  auto pixels = std::make_shared<const ImageIOBitmap>(
      ImageIOThumbnail(*decoded, maxPixelSize > 0 ? static_cast<std::uint32_t>(maxPixelSize) : 0));
  auto image =
      std::make_shared<NSImage>(path, NSSize{static_cast<double>(pixels->width), static_cast<double>(pixels->height)});
  image->setBitmap(std::move(pixels));
  return image;
}
