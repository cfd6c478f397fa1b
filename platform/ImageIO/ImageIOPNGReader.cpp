#include "ImageIO/ImageIOPNGReader.h"

#include <new>

ImageIOPNGReader::ImageIOPNGReader(ImageIOFile file) : file_(std::move(file)) { image_.version = PNG_IMAGE_VERSION; }

ImageIOPNGReader::~ImageIOPNGReader() { png_image_free(&image_); }

std::unique_ptr<ImageIOPNGReader> ImageIOPNGReader::openFile(ImageIOFile file) {
  std::unique_ptr<ImageIOPNGReader> reader(new ImageIOPNGReader(std::move(file)));
  if (!reader->readHeader(png_image_begin_read_from_stdio(&reader->image_, reader->file_.get()))) return nullptr;
  return reader;
}

std::unique_ptr<ImageIOPNGReader> ImageIOPNGReader::openBytes(const unsigned char* data, std::size_t size) {
  std::unique_ptr<ImageIOPNGReader> reader(new ImageIOPNGReader(nullptr));
  if (!reader->readHeader(png_image_begin_read_from_memory(&reader->image_, data, size))) return nullptr;
  return reader;
}

bool ImageIOPNGReader::readHeader(bool began) {
  if (!began) return false;
  width_ = image_.width;
  height_ = image_.height;
  return width_ > 0 && height_ > 0;
}

std::optional<ImageIOBitmap> ImageIOPNGReader::decode(unsigned) {
  if (used_) return std::nullopt;
  used_ = true;
  // Sized here in 64 bits, never from PNG_IMAGE_SIZE, whose arithmetic wraps at 4 GiB.
  if (!ImageIOFitsBudget(width_, height_)) return std::nullopt;
  image_.format = PNG_FORMAT_RGBA;
  ImageIOBitmap bitmap{width_, height_, {}};
  try {
    ImageIOReservePixels(bitmap.rgba, std::size_t{width_} * height_ * 4);
    bitmap.rgba.resize(std::size_t{width_} * height_ * 4);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  if (!png_image_finish_read(&image_, nullptr, bitmap.rgba.data(), 0, nullptr)) return std::nullopt;
  ImageIOCountDecoded(bitmap);
  return bitmap;
}
