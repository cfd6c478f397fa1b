#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ImageIO/ImageIO.h"

// A picture file as read from disk: its bytes, kept, and what its header
// says. Its pixels are decoded only when asked for, so a picture that is
// never shown costs its file's bytes and a header's reading.
class ImageIOEncodedImage {
 public:
  // Nil for a file that is missing, no regular file, over
  // kImageIOMaxFileBytes, of another kind or whose header is damaged.
  static std::shared_ptr<const ImageIOEncodedImage> readFile(const std::string& path);

  const ImageIOHeader& header() const { return header_; }
  // The pixels at full size, as ImageIOReadFile gives them: nil for damaged
  // data or a picture over kImageIOMaxDecodedBytes. Each call decodes.
  std::optional<ImageIOBitmap> decode() const;

 private:
  ImageIOEncodedImage(std::vector<unsigned char> bytes, ImageIOHeader header)
      : bytes_(std::move(bytes)), header_(header) {}

  std::vector<unsigned char> bytes_;
  ImageIOHeader header_;
};
