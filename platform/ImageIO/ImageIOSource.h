#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ImageIO/ImageIOBitmap.h"

class ImageIOReader;
struct ImageIOExif;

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

// One image file, opened once: the header read for the size (and nothing
// past it), a JPEG's EXIF data parsed once when first needed, the pixels
// decoded at most once, at the scale asked.
class ImageIOSource {
 public:
  // Nil for a file that is missing, of another kind or with a damaged header.
  static std::unique_ptr<ImageIOSource> createWithPath(const std::string& path);
  ~ImageIOSource();

  // The stored size, before any EXIF orientation.
  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  // The EXIF orientation, 1 to 8; 1 when there is none.
  int orientation();

  // The coarsest scale this file decodes at (1/1, 1/2, 1/4 or 1/8 for a
  // JPEG, 1/1 otherwise) whose denominator is at most `factor`.
  unsigned denominatorAtMost(double factor) const;
  // The coarsest such scale whose longer side still reaches longSide (0: 1/1),
  // the one a thumbnail of that size decodes at.
  unsigned denominatorCoveringLongSide(std::uint32_t longSide) const;
  // The pixels at 1/denominator. Over kImageIOMaxDecodedBytes there, a
  // caller that can use a smaller result (shrinkToFit) gets the next scale
  // that fits, down to 1/8; for other callers, and past 1/8, the file reads
  // as damaged. Nil also for damaged data and for a second call.
  std::optional<ImageIOBitmap> createImage(unsigned denominator, bool shrinkToFit);
  // The scale of the last createImage, 1 before any.
  unsigned decodedDenominator() const { return decodedDenominator_; }

  // The thumbnail, decoding the image when the embedded one is not used.
  std::optional<ImageIOBitmap> createThumbnail(const ImageIOThumbnailOptions& options);
  // The same thumbnail made from pixels this source decoded at 1/denominator
  // (a coarser scale than the thumbnail needs is averaged down first), so
  // that the file is not decoded a second time.
  std::optional<ImageIOBitmap> createThumbnail(const ImageIOThumbnailOptions& options, const ImageIOBitmap& decoded,
                                               unsigned denominator);

 private:
  explicit ImageIOSource(std::unique_ptr<ImageIOReader> reader);
  std::optional<ImageIOBitmap> embeddedThumbnail(const ImageIOThumbnailOptions& options);
  ImageIOBitmap finishThumbnail(const ImageIOBitmap& decoded, const ImageIOThumbnailOptions& options);
  ImageIOExif& exif();

  std::unique_ptr<ImageIOReader> reader_;
  std::unique_ptr<ImageIOExif> exif_;
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  unsigned decodedDenominator_ = 1;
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
