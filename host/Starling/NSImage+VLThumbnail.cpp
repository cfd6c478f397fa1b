/*
 * Loads images from paths and returns them with their pixels attached, or null when decoding
 * fails. The two thumbnail functions take different routes to a bitmap but share one helper that
 * wraps it as an image.
 */
#include "Starling/NSImage+VLThumbnail.h"

#include "AppKit/NSImage.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"

std::shared_ptr<NSImage> vl_imageWithPixels(const std::string& path, ImageIOBitmap bitmap) {
  auto pixels = std::make_shared<const ImageIOBitmap>(std::move(bitmap));
  // The image's size is its pixel count, so 640 by 480 pixels give a size of 640 by 480. It is
  // read before the pixels are moved away below.
  auto image =
      std::make_shared<NSImage>(path, NSSize{static_cast<double>(pixels->width), static_cast<double>(pixels->height)});
  image->setBitmap(std::move(pixels));
  return image;
}

std::shared_ptr<NSImage> vl_decodedImageWithContentsOfURL(const std::string& path) {
  auto image = NSImage::initWithContentsOfURL(path);
  // An image that loads without pixels also counts as a failure.
  return image && image->bitmap() ? image : nullptr;
}

std::shared_ptr<NSImage> vl_thumbnailWithContentsOfURL(const std::string& path, double maxPixelSize) {
  auto source = ImageIOSource::createWithPath(path);
  // Every pixel, unless that is over the decoding budget and a smaller result will do.
  auto decoded = source ? source->createImage(1, maxPixelSize > 0) : std::nullopt;
  if (!decoded) return nullptr;
  return vl_imageWithPixels(
      path, ImageIOThumbnail(*decoded, maxPixelSize > 0 ? static_cast<std::uint32_t>(maxPixelSize) : 0));
}

std::shared_ptr<NSImage> vl_imageSourceThumbnail(const std::string& path, double maxPixelSize, bool fromImageAlways,
                                                 bool withTransform) {
  ImageIOThumbnailOptions options;
  // The test comes before the cast because converting a negative or NaN double to an unsigned
  // integer is undefined. Those become 0, and fractions are cut: 127.9 becomes 127.
  options.maxPixelSize = maxPixelSize > 0 ? static_cast<std::uint32_t>(maxPixelSize) : 0;
  options.createFromImageAlways = fromImageAlways;
  options.createWithTransform = withTransform;
  auto thumbnail = ImageIOCreateThumbnailAtPath(path, options);
  return thumbnail ? vl_imageWithPixels(path, std::move(*thumbnail)) : nullptr;
}
