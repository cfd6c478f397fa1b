#include "ImageIO/ImageIOSource.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIODecode.h"

namespace {

constexpr int kOrientationUp = 1;

struct ExifDeleter {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};
using ExifPtr = std::unique_ptr<ExifData, ExifDeleter>;

ExifPtr exifOf(const std::vector<unsigned char>& bytes) {
  if (!ImageIOIsJPEG(bytes)) return nullptr;
  return ExifPtr(exif_data_new_from_data(bytes.data(), static_cast<unsigned int>(bytes.size())));
}

int orientationOf(ExifData* exif) {
  if (!exif) return kOrientationUp;
  ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data) return kOrientationUp;
  int value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
  return value >= 1 && value <= 8 ? value : kOrientationUp;
}

}  // namespace

int ImageIOOrientationAtPath(const std::string& path) {
  auto bytes = ImageIOReadBytes(path);
  return bytes ? orientationOf(exifOf(*bytes).get()) : kOrientationUp;
}

ImageIOBitmap ImageIOApplyOrientation(const ImageIOBitmap& bitmap, int orientation) {
  if (orientation <= kOrientationUp || orientation > 8 || bitmap.isEmpty()) return bitmap;
  const std::uint32_t w = bitmap.width, h = bitmap.height;
  bool swaps = orientation >= 5;
  ImageIOBitmap out{swaps ? h : w, swaps ? w : h, std::vector<std::uint8_t>(bitmap.rgba.size())};
  for (std::uint32_t y = 0; y < out.height; ++y)
    for (std::uint32_t x = 0; x < out.width; ++x) {
      std::uint32_t sx = x, sy = y;
      switch (orientation) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x, sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y, sy = x; break;
        case 6: sx = y, sy = h - 1 - x; break;
        case 7: sx = w - 1 - y, sy = h - 1 - x; break;
        case 8: sx = w - 1 - y, sy = x; break;
      }
      std::copy_n(&bitmap.rgba[(static_cast<std::size_t>(sy) * w + sx) * 4], 4,
                  &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4]);
    }
  return out;
}

std::optional<ImageIOBitmap> ImageIOCreateThumbnailAtPath(const std::string& path,
                                                          const ImageIOThumbnailOptions& options) {
  auto bytes = ImageIOReadBytes(path);
  if (!bytes) return std::nullopt;
  auto exif = exifOf(*bytes);
  std::optional<ImageIOBitmap> decoded;
  if (!options.createFromImageAlways && exif && exif->data && exif->size > 0)
    decoded = ImageIODecodeBytes(std::vector<unsigned char>(exif->data, exif->data + exif->size),
                                 options.maxPixelSize);
  if (!decoded) decoded = ImageIODecodeBytes(*bytes, options.maxPixelSize);
  if (!decoded) return std::nullopt;
  auto thumbnail = ImageIOThumbnail(*decoded, options.maxPixelSize);
  if (options.createWithTransform) thumbnail = ImageIOApplyOrientation(thumbnail, orientationOf(exif.get()));
  return thumbnail;
}

namespace {

// The EXIF block of a JPEG's APP1 segment: the orientation, and the
// thumbnail as JPEG bytes in the second directory.
std::vector<unsigned char> exifBlock(int orientation, const std::vector<unsigned char>& thumbnail) {
  ExifPtr exif(exif_data_new());
  if (!exif) return {};
  exif_data_set_byte_order(exif.get(), EXIF_BYTE_ORDER_INTEL);
  ExifEntry* entry = exif_entry_new();
  exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
  exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
  exif_set_short(entry->data, EXIF_BYTE_ORDER_INTEL, static_cast<ExifShort>(orientation));
  exif_entry_unref(entry);
  if (!thumbnail.empty()) {
    exif->data = static_cast<unsigned char*>(std::malloc(thumbnail.size()));
    std::copy(thumbnail.begin(), thumbnail.end(), exif->data);
    exif->size = static_cast<unsigned int>(thumbnail.size());
  }
  unsigned char* data = nullptr;
  unsigned int size = 0;
  exif_data_save_data(exif.get(), &data, &size);
  std::vector<unsigned char> block(data, data + size);
  std::free(data);
  return block;
}

}  // namespace

bool ImageIOWriteJPEGWithExif(const ImageIOBitmap& bitmap, const std::string& path, int quality, int orientation,
                              const std::optional<ImageIOBitmap>& thumbnail) {
  std::vector<unsigned char> thumbnailBytes;
  if (thumbnail) {
    auto temporary = path + ".thumb";
    bool written = ImageIOWriteJPEG(*thumbnail, temporary, quality);
    auto bytes = written ? ImageIOReadBytes(temporary) : std::nullopt;
    std::remove(temporary.c_str());
    if (!bytes) return false;
    thumbnailBytes = std::move(*bytes);
  }
  auto block = exifBlock(orientation, thumbnailBytes);
  if (block.empty() || !ImageIOWriteJPEG(bitmap, path, quality)) return false;
  auto image = ImageIOReadBytes(path);
  if (!image || image->size() < 2) return false;
  // APP1 right after the start-of-image marker.
  std::size_t length = block.size() + 2;
  if (length > 0xFFFF) return false;
  std::vector<unsigned char> out(image->begin(), image->begin() + 2);
  out.insert(out.end(), {0xFF, 0xE1, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)});
  out.insert(out.end(), block.begin(), block.end());
  out.insert(out.end(), image->begin() + 2, image->end());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && ok;
}
