#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "ImageIO/ImageIODecode.h"

struct ImageIOJPEGDecompressor;

// JPEG through libjpeg-turbo. Any warning of the decoder (data that ends
// early, corrupt entropy data) makes the file damaged, and decoding stops
// there instead of filling in the rest.
class ImageIOJPEGReader final : public ImageIOReader {
 public:
  static std::unique_ptr<ImageIOJPEGReader> openFile(ImageIOFile file);
  static std::unique_ptr<ImageIOJPEGReader> openBytes(const unsigned char* data, std::size_t size);
  ~ImageIOJPEGReader() override;

  ImageIOFormat format() const override { return ImageIOFormat::JPEG; }
  bool canScale() const override { return true; }
  std::optional<ImageIOBitmap> decode(unsigned denominator) override;

 private:
  explicit ImageIOJPEGReader(ImageIOFile file);
  bool readHeader(const unsigned char* data, std::size_t size);

  std::unique_ptr<ImageIOJPEGDecompressor> decompressor_;
  ImageIOFile file_;
  bool used_ = false;
};
