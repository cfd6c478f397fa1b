#include "ImageIO/ImageIOPNGReader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "ImageIO/ImageIO.h"

// libpng's state, on the heap: an error jumps back to the setjmp of the
// call that met it, and only this state is touched in between.
struct ImageIOPNGDecompressor {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // Bytes in memory, when the reader was opened on them.
  const unsigned char* data = nullptr;
  std::size_t size = 0, at = 0;
};

namespace {

constexpr unsigned kRGBABytes = 4;
constexpr png_uint_32 kOpaque = 0xFF;

// libpng's error function must not return; warnings are dropped, as the
// simplified reader drops them.
[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, std::size_t length) {
  auto& d = *static_cast<ImageIOPNGDecompressor*>(png_get_io_ptr(png));
  if (length > d.size - d.at) png_error(png, "read beyond end of data");
  std::memcpy(out, d.data + d.at, length);
  d.at += length;
}

bool readInfo(ImageIOPNGDecompressor& d) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  png_set_benign_errors(d.png, 1);
  png_read_info(d.png, d.info);
  return true;
}

// The transformations libpng's simplified reader sets for eight-bit RGBA,
// in its order: the gamma of 16-bit data defaults to linear, of other data
// to sRGB, and the output is sRGB.
void setRGBA(ImageIOPNGDecompressor& d) {
  const int colour = png_get_color_type(d.png, d.info);
  const bool sixteen = png_get_bit_depth(d.png, d.info) == 16;
  const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(d.png, d.info, PNG_INFO_tRNS) != 0;
  png_set_expand(d.png);
  if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(d.png);
  png_set_alpha_mode_fixed(d.png, PNG_ALPHA_PNG, sixteen ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
  if (sixteen) png_set_scale_16(d.png);
  if (!alpha) png_set_add_alpha(d.png, kOpaque, PNG_FILLER_AFTER);
  png_set_alpha_mode_fixed(d.png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
}

bool decodeInto(ImageIOPNGDecompressor& d, ImageIOBitmap& out) {
  if (setjmp(png_jmpbuf(d.png))) return false;
  setRGBA(d);
  const int passes = png_set_interlace_handling(d.png);
  png_read_update_info(d.png, d.info);
  const std::size_t stride = std::size_t{out.width} * kRGBABytes;
  if (png_get_rowbytes(d.png, d.info) != stride) return false;
  if (passes > 1) {
    ImageIOReservePixels(out.rgba, stride * out.height);
    out.rgba.resize(stride * out.height);
    for (int pass = 0; pass < passes; ++pass)
      for (std::size_t y = 0; y < out.height; ++y) png_read_row(d.png, out.rgba.data() + y * stride, nullptr);
    return true;
  }
  for (std::size_t y = 0; y < out.height; ++y) {
    out.rgba.resize((y + 1) * stride);
    png_read_row(d.png, out.rgba.data() + y * stride, nullptr);
    // Reserved whole only once the first row decoded, and filled as rows
    // arrive, as the JPEG reader does.
    if (y == 0) ImageIOReservePixels(out.rgba, stride * out.height);
  }
  return true;
}

}  // namespace

ImageIOPNGReader::ImageIOPNGReader(ImageIOFile file)
    : decompressor_(std::make_unique<ImageIOPNGDecompressor>()), file_(std::move(file)) {
  auto& d = *decompressor_;
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (d.png) d.info = png_create_info_struct(d.png);
}

ImageIOPNGReader::~ImageIOPNGReader() {
  auto& d = *decompressor_;
  if (d.png) png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
}

std::unique_ptr<ImageIOPNGReader> ImageIOPNGReader::openFile(ImageIOFile file) {
  std::unique_ptr<ImageIOPNGReader> reader(new ImageIOPNGReader(std::move(file)));
  auto& d = *reader->decompressor_;
  if (!d.info) return nullptr;
  png_init_io(d.png, reader->file_.get());
  if (!reader->readHeader()) return nullptr;
  return reader;
}

std::unique_ptr<ImageIOPNGReader> ImageIOPNGReader::openBytes(const unsigned char* data, std::size_t size) {
  std::unique_ptr<ImageIOPNGReader> reader(new ImageIOPNGReader(nullptr));
  auto& d = *reader->decompressor_;
  if (!d.info) return nullptr;
  d.data = data;
  d.size = size;
  png_set_read_fn(d.png, &d, readFromMemory);
  if (!reader->readHeader()) return nullptr;
  return reader;
}

bool ImageIOPNGReader::readHeader() {
  auto& d = *decompressor_;
  if (!readInfo(d)) return false;
  width_ = png_get_image_width(d.png, d.info);
  height_ = png_get_image_height(d.png, d.info);
  return width_ > 0 && height_ > 0;
}

std::optional<ImageIOBitmap> ImageIOPNGReader::decode(unsigned) {
  if (used_) return std::nullopt;
  used_ = true;
  if (!ImageIOFitsBudget(width_, height_)) return std::nullopt;
  ImageIOBitmap bitmap{width_, height_, {}};
  try {
    if (!decodeInto(*decompressor_, bitmap)) return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
  ImageIOCountDecoded(bitmap);
  return bitmap;
}
