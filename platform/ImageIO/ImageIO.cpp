/*
 * Reads image files through the source and reader classes, writes PNG and JPEG with libpng and
 * libjpeg, and scales bitmaps down. The writers first check that the pixel buffer really holds
 * width times height RGBA pixels, since the libraries read it unchecked. Failures come back as
 * false or nullopt; for JPEG that takes a long jump out of libjpeg, with clean-up left to the
 * function that owns the file and the compressor.
 */
#include "ImageIO/ImageIO.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
// After <cstdio>: jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>
#include <vector>

#include "ImageIO/ImageIODecode.h"
#include "ImageIO/ImageIOSource.h"

std::optional<ImageIOBitmap> ImageIOReadFile(const std::string& path) {
  auto source = ImageIOSource::createWithPath(path);
  return source ? source->createImage(1, false) : std::nullopt;
}

std::optional<ImageIOHeader> ImageIOReadHeader(const std::string& path) {
  auto reader = ImageIOReader::openFile(ImageIOOpenFile(path));
  if (!reader) return std::nullopt;
  return ImageIOHeader{reader->format(), reader->width(), reader->height()};
}

bool ImageIOWritePNG(const ImageIOBitmap& bitmap, const std::string& path) {
  // The cast makes the product 64 bits wide on a 64-bit platform: 40000 by 30000 pixels need 4.8
  // billion bytes, which would wrap in 32 bits.
  if (bitmap.isEmpty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  // The second zero is the row stride, which tells libpng that the rows are tightly packed.
  return png_image_write_to_file(&image, path.c_str(), 0, bitmap.rgba.data(), 0, nullptr) != 0;
}

std::optional<std::vector<std::uint8_t>> ImageIOEncodePNG(const ImageIOBitmap& bitmap) {
  if (bitmap.isEmpty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4)
    return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = PNG_FORMAT_RGBA;
  // One pass into a buffer of the worst case's size: asking for the size
  // first compresses the whole image twice.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::uint8_t> bytes(size);
  // size goes in as the buffer's capacity and comes back as the bytes written, which the resize
  // below relies on.
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.rgba.data(), 0, nullptr)) return std::nullopt;
  bytes.resize(size);
  bytes.shrink_to_fit();
  return bytes;
}

namespace {

struct JPEGWriteErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg's own error_exit ends the process (on a full disk, say): jump
// back out instead.
[[noreturn]] void onWriteError(j_common_ptr info) {
  std::longjmp(static_cast<JPEGWriteErrors*>(info->client_data)->jump, 1);
}

bool compress(jpeg_compress_struct& info, JPEGWriteErrors& errors, const ImageIOBitmap& bitmap, std::FILE* file,
              int quality) {
  // setjmp returns 0 at first; a libjpeg error lands here again with 1. It must precede the first
  // libjpeg call, as that may fail too. Keep objects with destructors out of the code below,
  // because the jump would skip them.
  if (setjmp(errors.jump)) return false;
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = bitmap.width;
  info.image_height = bitmap.height;
  // The RGBA rows as they are: the encoder skips the alpha byte itself.
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(quality, 0, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const; the encoder only reads it.
    JSAMPROW rows[1] = {
        const_cast<JSAMPLE*>(&bitmap.rgba[static_cast<std::size_t>(info.next_scanline) * bitmap.width * 4])};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Writes out what is still buffered, so a disk error may surface only here.
  jpeg_finish_compress(&info);
  return true;
}

}  // namespace

bool ImageIOWriteJPEG(const ImageIOBitmap& bitmap, const std::string& path, int quality) {
  if (bitmap.isEmpty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  // Zeroed so that jpeg_destroy_compress can run even when creation failed early. It lives here
  // and not in compress, so it is still intact after the jump.
  jpeg_compress_struct info{};
  JPEGWriteErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  // Must follow jpeg_std_error, which fills in the default handlers.
  errors.manager.error_exit = onWriteError;
  info.client_data = &errors;
  bool written = compress(info, errors, bitmap, file, quality);
  jpeg_destroy_compress(&info);
  // fclose comes first so that the file is closed even after a failed compression, and an error in
  // its final flush counts as a failure.
  return std::fclose(file) == 0 && written;
}

ImageIOBitmap ImageIOThumbnail(const ImageIOBitmap& bitmap, std::uint32_t maxPixelSize) {
  std::uint32_t longer = std::max(bitmap.width, bitmap.height);
  if (bitmap.isEmpty() || maxPixelSize == 0 || longer <= maxPixelSize) return bitmap;
  double scale = static_cast<double>(maxPixelSize) / longer;
  ImageIOBitmap out;
  // A 300 by 200 bitmap with a limit of 100 becomes 100 by 67. The minimum of 1 keeps a very thin
  // picture from losing a side.
  out.width = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(bitmap.width * scale + 0.5));
  out.height = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(bitmap.height * scale + 0.5));
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (std::uint32_t y = 0; y < out.height; ++y) {
    // Each output row covers source rows y0 up to but not including y1, and the next row starts at
    // y1. For 200 rows scaled to 67, row 0 covers 0 and 1, and row 1 covers 2 to 4. The product is
    // taken in 64 bits so it cannot wrap.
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
      // The division rounds down: 254 and 255 average to 254. Alpha is averaged like the colours
      // and does not weight them.
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  return out;
}
