#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ImageIO/ImageIOBitmap.h"

// Thumbnails of image files the way an image source makes them. A JPEG is
// decoded at the smallest of its 1/1, 1/2, 1/4 and 1/8 scales that still
// covers maxPixelSize, so a small thumbnail never decodes the full image.
struct ImageIOThumbnailOptions {
  std::uint32_t maxPixelSize = 0;  // 0: the decoded size
  // NO: the thumbnail embedded in the file's EXIF data when there is one.
  bool createFromImageAlways = false;
  // Turn the pixels upright by the file's EXIF orientation.
  bool createWithTransform = false;
};
std::optional<ImageIOBitmap> ImageIOCreateThumbnailAtPath(const std::string& path,
                                                          const ImageIOThumbnailOptions& options);

// The file's EXIF orientation, 1 to 8; 1 when it has none.
int ImageIOOrientationAtPath(const std::string& path);
// The pixels as they show under an EXIF orientation (5 to 8 swap the sides).
ImageIOBitmap ImageIOApplyOrientation(const ImageIOBitmap& bitmap, int orientation);

// A JPEG with EXIF data: an orientation and, when given, an embedded thumbnail.
bool ImageIOWriteJPEGWithExif(const ImageIOBitmap& bitmap, const std::string& path, int quality, int orientation,
                              const std::optional<ImageIOBitmap>& thumbnail);

// Pixels decoded from files in this process, for tests of decoding cost.
std::uint64_t ImageIODecodedPixelCount();
void ImageIOResetDecodedPixelCountForTesting();
