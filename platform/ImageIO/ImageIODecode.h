#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOBitmap.h"
#include "ImageIO/ImageIOFile.h"

// What the kit's readers share. A reader reads an image's header when it is
// opened and its pixels when asked, from a file it reads as it goes (so a
// header costs only its own bytes) or from bytes in memory.

class ImageIOReader {
 public:
  // Nil for a file or bytes of another kind, or a header that is damaged.
  // The reader keeps the file; the bytes must outlive it.
  static std::unique_ptr<ImageIOReader> openFile(ImageIOFile file);
  static std::unique_ptr<ImageIOReader> openBytes(const unsigned char* data, std::size_t size);
  virtual ~ImageIOReader() = default;

  std::uint32_t width() const { return width_; }
  std::uint32_t height() const { return height_; }
  virtual ImageIOFormat format() const = 0;
  virtual bool canScale() const = 0;
  // A JPEG's first EXIF block (its APP1 segment), empty when it has none.
  const std::vector<unsigned char>& exifBlock() const { return exif_; }
  // The pixels at 1/denominator (1, 2, 4 or 8; a reader that cannot scale
  // decodes at 1/1). Nil for damaged data, a result over the budget or a
  // failed allocation. A reader decodes once.
  virtual std::optional<ImageIOBitmap> decode(unsigned denominator) = 0;

 protected:
  std::uint32_t width_ = 0;
  std::uint32_t height_ = 0;
  std::vector<unsigned char> exif_;
};

// Whether width x height pixels of four bytes stay within kImageIOMaxDecodedBytes.
bool ImageIOFitsBudget(std::uint64_t width, std::uint64_t height);
// The size of a side decoded at 1/denominator, rounded up as the decoders do.
inline std::uint32_t ImageIOScaledSide(std::uint32_t side, unsigned denominator) {
  return static_cast<std::uint32_t>((std::uint64_t{side} + denominator - 1) / denominator);
}
void ImageIOCountDecoded(const ImageIOBitmap& bitmap);

// A file's bytes, for files this kit wrote itself.
std::optional<std::vector<unsigned char>> ImageIOReadBytes(const std::string& path);
