#include "ImageIO/ImageIOJPEGReader.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
// After <cstdio>: jpeglib needs FILE and size_t declared first.
#include <jpeglib.h>

#include "ImageIO/ImageIO.h"

// libjpeg's state, on the heap: an error jumps back to the setjmp of the
// call that met it, and only this state is touched in between.
struct ImageIOJPEGDecompressor {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf jump;
};

namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr unsigned char kExifSignature[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::size_t kMaxRowsPerRead = 16;

// libjpeg's error_exit must not return.
[[noreturn]] void onError(j_common_ptr info) {
  std::longjmp(static_cast<ImageIOJPEGDecompressor*>(info->client_data)->jump, 1);
}
// A warning (level -1) is damage; trace messages are dropped.
void onMessage(j_common_ptr info, int level) {
  if (level < 0) onError(info);
}

bool startHeader(ImageIOJPEGDecompressor& d, std::FILE* file, const unsigned char* data, std::size_t size) {
  if (setjmp(d.jump)) return false;
  jpeg_create_decompress(&d.info);
  // libjpeg's own buffers (a progressive file's coefficients) stay within the
  // budget too: past it the decoder would need a backing store, and fails.
  d.info.mem->max_memory_to_use = static_cast<long>(kImageIOMaxDecodedBytes);
  if (file)
    jpeg_stdio_src(&d.info, file);
  else
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
  jpeg_save_markers(&d.info, kExifMarker, 0xFFFF);
  return jpeg_read_header(&d.info, TRUE) == JPEG_HEADER_OK;
}

bool decodeInto(ImageIOJPEGDecompressor& d, unsigned denominator, ImageIOBitmap& out) {
  if (setjmp(d.jump)) return false;
  d.info.scale_num = 1;
  d.info.scale_denom = denominator;
  // Four bytes a pixel straight from the decoder, alpha set opaque.
  d.info.out_color_space = JCS_EXT_RGBA;
  jpeg_calc_output_dimensions(&d.info);
  if (!ImageIOFitsBudget(d.info.output_width, d.info.output_height)) return false;
  jpeg_start_decompress(&d.info);
  out.width = d.info.output_width;
  out.height = d.info.output_height;
  const std::size_t stride = std::size_t{out.width} * 4;
  JSAMPROW rows[kMaxRowsPerRead];
  while (d.info.output_scanline < d.info.output_height) {
    std::size_t y = d.info.output_scanline;
    std::size_t count = std::min(kMaxRowsPerRead, std::size_t{out.height} - y);
    out.rgba.resize((y + count) * stride);
    for (std::size_t i = 0; i < count; ++i) rows[i] = out.rgba.data() + (y + i) * stride;
    jpeg_read_scanlines(&d.info, rows, static_cast<JDIMENSION>(count));
    // Reserved whole only once the first rows decoded, and filled as rows
    // arrive: data that is damaged from the start, or ends early, costs no
    // more than the rows it had.
    ImageIOReservePixels(out.rgba, stride * out.height);
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

}  // namespace

ImageIOJPEGReader::ImageIOJPEGReader(ImageIOFile file)
    : decompressor_(std::make_unique<ImageIOJPEGDecompressor>()), file_(std::move(file)) {
  auto& d = *decompressor_;
  d.info.err = jpeg_std_error(&d.errors);
  d.errors.error_exit = onError;
  d.errors.emit_message = onMessage;
  d.info.client_data = &d;
}

ImageIOJPEGReader::~ImageIOJPEGReader() { jpeg_destroy_decompress(&decompressor_->info); }

std::unique_ptr<ImageIOJPEGReader> ImageIOJPEGReader::openFile(ImageIOFile file) {
  std::unique_ptr<ImageIOJPEGReader> reader(new ImageIOJPEGReader(std::move(file)));
  if (!reader->readHeader(nullptr, 0)) return nullptr;
  return reader;
}

std::unique_ptr<ImageIOJPEGReader> ImageIOJPEGReader::openBytes(const unsigned char* data, std::size_t size) {
  std::unique_ptr<ImageIOJPEGReader> reader(new ImageIOJPEGReader(nullptr));
  if (!reader->readHeader(data, size)) return nullptr;
  return reader;
}

bool ImageIOJPEGReader::readHeader(const unsigned char* data, std::size_t size) {
  auto& d = *decompressor_;
  if (!startHeader(d, file_.get(), data, size)) return false;
  width_ = d.info.image_width;
  height_ = d.info.image_height;
  for (auto* marker = d.info.marker_list; marker; marker = marker->next)
    if (marker->marker == kExifMarker && marker->data_length >= sizeof kExifSignature &&
        std::memcmp(marker->data, kExifSignature, sizeof kExifSignature) == 0) {
      exif_.assign(marker->data, marker->data + marker->data_length);
      break;
    }
  return width_ > 0 && height_ > 0;
}

std::optional<ImageIOBitmap> ImageIOJPEGReader::decode(unsigned denominator) {
  if (used_) return std::nullopt;
  used_ = true;
  ImageIOBitmap bitmap;
  try {
    if (!decodeInto(*decompressor_, denominator, bitmap) || bitmap.isEmpty()) return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  ImageIOCountDecoded(bitmap);
  return bitmap;
}
