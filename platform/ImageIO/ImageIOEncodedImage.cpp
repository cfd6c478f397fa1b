/*
 * Keeps a picture file's bytes after reading its header once, and opens a new reader on them for
 * each decode, since a reader decodes only once.
 */
#include "ImageIO/ImageIOEncodedImage.h"

#include <new>

#include "ImageIO/ImageIODecode.h"
#include "ImageIO/ImageIOFile.h"

std::shared_ptr<const ImageIOEncodedImage> ImageIOEncodedImage::readFile(const std::string& path) {
  try {
    auto bytes = ImageIOReadFileBytes(path, kImageIOMaxFileBytes);
    if (!bytes) return nullptr;
    auto reader = ImageIOReader::openBytes(bytes->data(), bytes->size());
    if (!reader) return nullptr;
    ImageIOHeader header{reader->format(), reader->width(), reader->height()};
    // The reader points into these bytes, so it is gone before they move into the result.
    reader.reset();
    return std::shared_ptr<const ImageIOEncodedImage>(new ImageIOEncodedImage(std::move(*bytes), header));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

std::optional<ImageIOBitmap> ImageIOEncodedImage::decode() const {
  try {
    auto reader = ImageIOReader::openBytes(bytes_.data(), bytes_.size());
    return reader ? reader->decode(1) : std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}
