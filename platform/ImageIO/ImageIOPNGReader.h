#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "ImageIO/ImageIODecode.h"

struct ImageIOPNGDecompressor;

// PNG through libpng, every format turned into eight-bit RGBA as libpng's
// simplified reader turns it (16-bit samples taken as linear light unless
// the file says otherwise). A PNG cannot be decoded smaller. The rows are
// read as they arrive, so a header claiming a large picture over data that
// ends early costs the rows it had; an interlaced picture, whose passes
// each cover the whole, is read into the whole bitmap.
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
  bool readHeader();

  std::unique_ptr<ImageIOPNGDecompressor> decompressor_;
  ImageIOFile file_;
  bool used_ = false;
};
