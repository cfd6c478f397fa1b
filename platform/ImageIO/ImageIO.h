#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ImageIO/ImageIOBitmap.h"

// The most one decoded image may take: 100 megapixels of four bytes, counted
// at the scale it is decoded at. Files come from outside, and their headers
// may claim any size: a reader refuses a file over it before allocating.
inline constexpr std::uint64_t kImageIOMaxDecodedBytes = std::uint64_t{100'000'000} * 4;
// The largest picture file read whole into memory: room for a picture at
// the ceiling stored uncompressed, at sixteen bits a channel.
inline constexpr std::size_t kImageIOMaxFileBytes = std::size_t{2} * kImageIOMaxDecodedBytes + (std::size_t{1} << 20);

// Image files in and out: PNG and JPEG, told apart by their first bytes.
// Reading answers nil for a file that is missing, of another kind or damaged
// (over kImageIOMaxDecodedBytes at full size counts as damaged).
std::optional<ImageIOBitmap> ImageIOReadFile(const std::string& path);
// What a file's header says, read without its pixels: nil for a file that
// is missing, of another kind or whose header is damaged.
enum class ImageIOFormat { PNG, JPEG };
struct ImageIOHeader {
  ImageIOFormat format = ImageIOFormat::PNG;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};
std::optional<ImageIOHeader> ImageIOReadHeader(const std::string& path);
bool ImageIOWritePNG(const ImageIOBitmap& bitmap, const std::string& path);
// The PNG file's bytes; nil for an empty or short bitmap.
std::optional<std::vector<std::uint8_t>> ImageIOEncodePNG(const ImageIOBitmap& bitmap);
// Quality 0 to 100; the alpha is dropped.
bool ImageIOWriteJPEG(const ImageIOBitmap& bitmap, const std::string& path, int quality);
// The bitmap scaled down, aspect kept, so that its longer side is at most
// maxPixelSize (each pixel the average of the source pixels it covers); a
// smaller bitmap comes back as it is.
ImageIOBitmap ImageIOThumbnail(const ImageIOBitmap& bitmap, std::uint32_t maxPixelSize);
