#pragma once

#include <png.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "ImageIO/ImageIODecode.h"

// PNG through libpng's simplified reader, which turns every format into
// eight-bit RGBA. A PNG cannot be decoded smaller.
class ImageIOPNGReader final : public ImageIOReader {
 public:
  static std::unique_ptr<ImageIOPNGReader> openFile(ImageIOFile file);
  static std::unique_ptr<ImageIOPNGReader> openBytes(const unsigned char* data, std::size_t size);
  ~ImageIOPNGReader() override;

  ImageIOFormat format() const override { return ImageIOFormat::PNG; }
  bool canScale() const override { return false; }
  std::optional<ImageIOBitmap> decode(unsigned denominator) override;

 private:
  explicit ImageIOPNGReader(ImageIOFile file);
  bool readHeader(bool began);

  png_image image_{};
  ImageIOFile file_;
  bool used_ = false;
};
