/*
 * Tells PNG from JPEG by an image's leading bytes and hands the file or memory to the matching
 * reader, so a file's name plays no part. It also holds the pixel budget the readers check before
 * they decode, and a process-wide count of pixels that they add to once a decode has succeeded.
 */
#include "ImageIO/ImageIODecode.h"

#include <atomic>
#include <cstring>
#include <new>

#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOJPEGReader.h"
#include "ImageIO/ImageIOPNGReader.h"
#include "ImageIO/ImageIOSource.h"

namespace {

enum class Kind { Other, PNG, JPEG };

Kind kindOf(const unsigned char* bytes, std::size_t size) {
  static const unsigned char kPNG[] = {0x89, 'P', 'N', 'G'};
  // A short read leaves part of the caller's buffer unset, so the size is tested before a byte is
  // looked at.
  if (size < 4) return Kind::Other;
  if (std::memcmp(bytes, kPNG, sizeof kPNG) == 0) return Kind::PNG;
  if (bytes[0] == 0xFF && bytes[1] == 0xD8) return Kind::JPEG;
  return Kind::Other;
}

// Shared by the readers of the whole process, so additions from different threads must not get
// lost.
std::atomic<std::uint64_t> decodedPixels{0};

}  // namespace

std::unique_ptr<ImageIOReader> ImageIOReader::openFile(ImageIOFile file) {
  if (!file) return nullptr;
  unsigned char head[4];
  Kind kind = kindOf(head, std::fread(head, 1, sizeof head, file.get()));
  // The chosen reader parses from the first byte, so the four bytes read above are given back.
  if (kind == Kind::Other || std::fseek(file.get(), 0, SEEK_SET) != 0) return nullptr;
  if (kind == Kind::PNG) return ImageIOPNGReader::openFile(std::move(file));
  return ImageIOJPEGReader::openFile(std::move(file));
}

std::unique_ptr<ImageIOReader> ImageIOReader::openBytes(const unsigned char* data, std::size_t size) {
  switch (kindOf(data, size)) {
    case Kind::PNG:
      return ImageIOPNGReader::openBytes(data, size);
    case Kind::JPEG:
      return ImageIOJPEGReader::openBytes(data, size);
    case Kind::Other:
      break;
  }
  return nullptr;
}

bool ImageIOFitsBudget(std::uint64_t width, std::uint64_t height) {
  // Both sides are below 2^32, so the product cannot wrap.
  return width * height <= kImageIOMaxDecodedBytes / 4;
}

void ImageIOCountDecoded(const ImageIOBitmap& bitmap) {
  decodedPixels += static_cast<std::uint64_t>(bitmap.width) * bitmap.height;
}

std::uint64_t ImageIODecodedPixelCount() { return decodedPixels; }
void ImageIOResetDecodedPixelCountForTesting() { decodedPixels = 0; }

std::optional<std::vector<unsigned char>> ImageIOReadBytes(const std::string& path) {
  return ImageIOReadFileBytes(path, kImageIOMaxFileBytes);
}
