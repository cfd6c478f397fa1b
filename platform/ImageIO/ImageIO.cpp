#include "ImageIO/ImageIO.h"

#include <atomic>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// After <cstdio>: jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ImageIO/ImageIODecode.h"
#include "ImageIO/ImageIOSource.h"

namespace {

std::atomic<std::uint64_t> decodedPixels{0};
void countDecoded(const ImageIOBitmap& bitmap) {
  decodedPixels += static_cast<std::uint64_t>(bitmap.width) * bitmap.height;
}

std::optional<ImageIOBitmap> decodePNG(const std::vector<unsigned char>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  ImageIOBitmap bitmap{image.width, image.height, std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  if (bitmap.isEmpty()) return std::nullopt;
  countDecoded(bitmap);
  return bitmap;
}

// libjpeg reports errors by calling error_exit, which must not return: jump
// back out of the decoder instead of ending the process.
struct JPEGError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};
void onJPEGError(j_common_ptr info) { std::longjmp(reinterpret_cast<JPEGError*>(info->err)->jump, 1); }
// Warnings are counted, not printed: a file that warns is taken as damaged.
void onJPEGMessage(j_common_ptr) {}

std::optional<ImageIOBitmap> decodeJPEG(const std::vector<unsigned char>& bytes, std::uint32_t coverLongSide) {
  jpeg_decompress_struct info{};
  JPEGError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = onJPEGError;
  error.manager.output_message = onJPEGMessage;
  // Kept outside the jump's reach: only plain values live between setjmp and longjmp.
  static thread_local ImageIOBitmap decoded;
  decoded = ImageIOBitmap{};
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  info.scale_num = 1;
  info.scale_denom = 1;
  if (coverLongSide > 0) {
    std::uint32_t longer = std::max(info.image_width, info.image_height);
    for (unsigned denom : {8u, 4u, 2u})
      if ((longer + denom - 1) / denom >= coverLongSide) {
        info.scale_denom = denom;
        break;
      }
  }
  jpeg_start_decompress(&info);
  decoded.width = info.output_width;
  decoded.height = info.output_height;
  decoded.rgba.assign(static_cast<std::size_t>(decoded.width) * decoded.height * 4, 255);
  static thread_local std::vector<unsigned char> row;
  row.assign(static_cast<std::size_t>(decoded.width) * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    std::uint32_t y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    for (std::uint32_t x = 0; x < decoded.width; ++x)
      std::copy_n(&row[x * 3], 3, &decoded.rgba[(static_cast<std::size_t>(y) * decoded.width + x) * 4]);
  }
  jpeg_finish_decompress(&info);
  bool warned = error.manager.num_warnings > 0;
  jpeg_destroy_decompress(&info);
  if (warned || decoded.isEmpty()) return std::nullopt;
  countDecoded(decoded);
  return std::move(decoded);
}

}  // namespace

std::optional<std::vector<unsigned char>> ImageIOReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  auto size = file.tellg();
  if (size < 0) return std::nullopt;
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

bool ImageIOIsJPEG(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

std::optional<ImageIOBitmap> ImageIODecodeBytes(const std::vector<unsigned char>& bytes, std::uint32_t coverLongSide) {
  if (bytes.size() < 4) return std::nullopt;
  static const unsigned char kPNG[] = {0x89, 'P', 'N', 'G'};
  if (std::equal(std::begin(kPNG), std::end(kPNG), bytes.begin())) return decodePNG(bytes);
  if (ImageIOIsJPEG(bytes)) return decodeJPEG(bytes, coverLongSide);
  return std::nullopt;
}

std::optional<ImageIOBitmap> ImageIOReadFile(const std::string& path) {
  auto bytes = ImageIOReadBytes(path);
  if (!bytes) return std::nullopt;
  return ImageIODecodeBytes(*bytes, 0);
}

std::uint64_t ImageIODecodedPixelCount() { return decodedPixels; }
void ImageIOResetDecodedPixelCountForTesting() { decodedPixels = 0; }

bool ImageIOWritePNG(const ImageIOBitmap& bitmap, const std::string& path) {
  if (bitmap.isEmpty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, bitmap.rgba.data(), 0, nullptr) != 0;
}

bool ImageIOWriteJPEG(const ImageIOBitmap& bitmap, const std::string& path, int quality) {
  if (bitmap.isEmpty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = bitmap.width;
  info.image_height = bitmap.height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 0, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(bitmap.width) * 3);
  while (info.next_scanline < info.image_height) {
    const std::uint8_t* source = &bitmap.rgba[static_cast<std::size_t>(info.next_scanline) * bitmap.width * 4];
    for (std::uint32_t x = 0; x < bitmap.width; ++x) std::copy_n(source + x * 4, 3, &row[x * 3]);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return std::fclose(file) == 0;
}

ImageIOBitmap ImageIOThumbnail(const ImageIOBitmap& bitmap, std::uint32_t maxPixelSize) {
  std::uint32_t longer = std::max(bitmap.width, bitmap.height);
  if (bitmap.isEmpty() || maxPixelSize == 0 || longer <= maxPixelSize) return bitmap;
  double scale = static_cast<double>(maxPixelSize) / longer;
  ImageIOBitmap out;
  out.width = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(bitmap.width * scale + 0.5));
  out.height = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(bitmap.height * scale + 0.5));
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (std::uint32_t y = 0; y < out.height; ++y) {
    std::uint32_t y0 = static_cast<std::uint32_t>(static_cast<std::uint64_t>(y) * bitmap.height / out.height);
    std::uint32_t y1 =
        std::max(y0 + 1, static_cast<std::uint32_t>(static_cast<std::uint64_t>(y + 1) * bitmap.height / out.height));
    for (std::uint32_t x = 0; x < out.width; ++x) {
      std::uint32_t x0 = static_cast<std::uint32_t>(static_cast<std::uint64_t>(x) * bitmap.width / out.width);
      std::uint32_t x1 =
          std::max(x0 + 1, static_cast<std::uint32_t>(static_cast<std::uint64_t>(x + 1) * bitmap.width / out.width));
      std::uint64_t sum[4] = {};
      for (std::uint32_t sy = y0; sy < y1; ++sy)
        for (std::uint32_t sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += bitmap.rgba[(static_cast<std::size_t>(sy) * bitmap.width + sx) * 4 + c];
      std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  return out;
}
