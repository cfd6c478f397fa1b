/*
 * Turns a picture file into bitmaps: whole, scaled down while decoding, or as a thumbnail that may
 * be turned upright, and writes JPEGs that carry an orientation and an embedded thumbnail. A
 * source holds one reader, which decodes once, so it yields one result from its main pixels; a
 * caller that already has those passes them to the second createThumbnail. The embedded thumbnail
 * has a reader of its own and leaves the main one unused. EXIF data is parsed when first needed
 * and then kept.
 */
#include "ImageIO/ImageIOSource.h"

#include <libexif/exif-data.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIODecode.h"

namespace {

constexpr int kOrientationUp = 1;
// Scales are tried by halving from here, so they are 8, 4, 2 and 1, the ones a reader accepts.
constexpr unsigned kCoarsestDenominator = 8;

struct ExifDeleter {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};
using ExifPtr = std::unique_ptr<ExifData, ExifDeleter>;

int orientationOf(ExifData* exif) {
  if (!exif) return kOrientationUp;
  ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  // The value is read as a 16-bit number below, so an entry of another type or without data counts
  // as no orientation.
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data) return kOrientationUp;
  int value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
  // A value outside the eight defined ones, such as 0 or 9, is taken as upright.
  return value >= 1 && value <= 8 ? value : kOrientationUp;
}

// The coarsest scale whose longer side still reaches longSide (0: full size).
unsigned coveringLongSide(const ImageIOReader& reader, std::uint32_t longSide) {
  if (longSide == 0 || !reader.canScale()) return 1;
  std::uint32_t longer = std::max(reader.width(), reader.height());
  // For a 4000 x 3000 picture and a longSide of 600, 1/8 gives 500, too small, and 1/4 gives 1000,
  // so 4 is returned. A picture already shorter than longSide is decoded whole.
  for (unsigned denominator = kCoarsestDenominator; denominator > 1; denominator /= 2)
    if (ImageIOScaledSide(longer, denominator) >= longSide) return denominator;
  return 1;
}

// Decodes at 1/denominator, or, over the budget there and when the caller
// can use less, at the next scale that fits.
std::optional<ImageIOBitmap> decodeWithin(ImageIOReader& reader, unsigned denominator, bool shrinkToFit,
                                          unsigned* decodedAt) {
  if (!reader.canScale()) denominator = 1;
  // Stops at the coarsest scale even if that is still over the budget; decode then refuses it.
  while (shrinkToFit && reader.canScale() && denominator < kCoarsestDenominator &&
         !ImageIOFitsBudget(ImageIOScaledSide(reader.width(), denominator),
                            ImageIOScaledSide(reader.height(), denominator)))
    denominator *= 2;
  // Set before decoding, so the caller learns the scale tried even when the decode fails.
  if (decodedAt) *decodedAt = denominator;
  return reader.decode(denominator);
}

// Each k x k block averaged into one pixel (fewer at the right and bottom
// edges), as a JPEG decoded k times smaller would have it.
ImageIOBitmap averagedDown(const ImageIOBitmap& in, unsigned k) {
  ImageIOBitmap out{ImageIOScaledSide(in.width, k), ImageIOScaledSide(in.height, k), {}};
  out.rgba.resize(std::size_t{out.width} * out.height * 4);
  const std::size_t stride = std::size_t{in.width} * 4;
  // The block's rows summed per column first, then the columns per block.
  std::vector<std::uint32_t> columns(stride);
  for (std::uint32_t oy = 0; oy < out.height; ++oy) {
    std::uint32_t y0 = oy * k, y1 = std::min(y0 + k, in.height);
    // The sums are per row of blocks. With k at most 8, a column reaches 8 * 255 = 2040, far
    // inside 32 bits.
    std::fill(columns.begin(), columns.end(), 0);
    for (std::uint32_t y = y0; y < y1; ++y) {
      const std::uint8_t* row = &in.rgba[y * stride];
      for (std::size_t i = 0; i < stride; ++i) columns[i] += row[i];
    }
    std::uint8_t* to = &out.rgba[std::size_t{oy} * out.width * 4];
    for (std::uint32_t ox = 0; ox < out.width; ++ox) {
      // A width of 10 with k = 4 gives 3 output pixels; the last block starts at column 8 and is
      // cut to 2 columns, so count below shrinks with it and the edge is not darkened.
      std::uint32_t x0 = ox * k, x1 = std::min(x0 + k, in.width);
      std::uint32_t count = (y1 - y0) * (x1 - x0);
      // k is a power of two: a whole block divides by shifting.
      int shift = count == k * k ? std::countr_zero(count) : -1;
      for (int c = 0; c < 4; ++c) {
        // Starting at half the count rounds to nearest: four samples adding up to 10 give (10 + 2)
        // / 4 = 3, where plain division would give 2.
        std::uint32_t sum = count / 2;
        for (std::uint32_t x = x0; x < x1; ++x) sum += columns[std::size_t{x} * 4 + c];
        *to++ = static_cast<std::uint8_t>(shift >= 0 ? sum >> shift : sum / count);
      }
    }
  }
  return out;
}

}  // namespace

struct ImageIOExif {
  ExifPtr data;
};

// The parameter is moved from first, so the sizes are read through reader_. That needs a reader
// that is not null, and reader_ declared ahead of width_ and height_ in the class.
ImageIOSource::ImageIOSource(std::unique_ptr<ImageIOReader> reader)
    : reader_(std::move(reader)), width_(reader_->width()), height_(reader_->height()) {}

// Defined here because ImageIOExif is a complete type only from this file's definition on.
ImageIOSource::~ImageIOSource() = default;

std::unique_ptr<ImageIOSource> ImageIOSource::createWithPath(const std::string& path) {
  try {
    // A path that cannot be opened gives a null file, which openFile answers with a null reader.
    auto reader = ImageIOReader::openFile(ImageIOOpenFile(path));
    if (!reader) return nullptr;
    return std::unique_ptr<ImageIOSource>(new ImageIOSource(std::move(reader)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ImageIOExif& ImageIOSource::exif() {
  // The holder is made even when the picture has no EXIF block, so a null data inside it records
  // that the search is done. The PNG reader fills in no block, so a PNG ends up here with null
  // data and counts as upright.
  if (!exif_) {
    exif_ = std::make_unique<ImageIOExif>();
    const auto& block = reader_->exifBlock();
    if (!block.empty())
      exif_->data.reset(exif_data_new_from_data(block.data(), static_cast<unsigned int>(block.size())));
  }
  return *exif_;
}

int ImageIOSource::orientation() { return orientationOf(exif().data.get()); }

// Picks the coarsest scale that shrinks by no more than factor: 5 gives 4, and anything below 2
// gives 1.
unsigned ImageIOSource::denominatorAtMost(double factor) const {
  if (!reader_->canScale()) return 1;
  for (unsigned denominator = kCoarsestDenominator; denominator > 1; denominator /= 2)
    if (denominator <= factor) return denominator;
  return 1;
}

unsigned ImageIOSource::denominatorCoveringLongSide(std::uint32_t longSide) const {
  return coveringLongSide(*reader_, longSide);
}

std::optional<ImageIOBitmap> ImageIOSource::createImage(unsigned denominator, bool shrinkToFit) {
  return decodeWithin(*reader_, denominator, shrinkToFit, &decodedDenominator_);
}

std::optional<ImageIOBitmap> ImageIOSource::embeddedThumbnail(const ImageIOThumbnailOptions& options) {
  ExifData* data = exif().data.get();
  if (!data || !data->data || data->size == 0) return std::nullopt;
  // The bytes belong to the parsed EXIF data, which exif_ keeps alive beyond this local reader.
  auto reader = ImageIOReader::openBytes(data->data, data->size);
  if (!reader) return std::nullopt;
  // A limit of 0 asks for full size, so only with a limit may the scale be made coarser to fit the
  // budget.
  return decodeWithin(*reader, coveringLongSide(*reader, options.maxPixelSize), options.maxPixelSize > 0, nullptr);
}

ImageIOBitmap ImageIOSource::finishThumbnail(const ImageIOBitmap& decoded, const ImageIOThumbnailOptions& options) {
  auto thumbnail = ImageIOThumbnail(decoded, options.maxPixelSize);
  // Turning comes after scaling, so fewer pixels are moved, and the longer side keeps its length.
  // The orientation is the main picture's, also for an embedded thumbnail.
  return options.createWithTransform ? ImageIOApplyOrientation(thumbnail, orientation()) : thumbnail;
}

std::optional<ImageIOBitmap> ImageIOSource::createThumbnail(const ImageIOThumbnailOptions& options) {
  try {
    if (!options.createFromImageAlways)
      if (auto embedded = embeddedThumbnail(options)) return finishThumbnail(*embedded, options);
    // Reached too when an embedded thumbnail is missing or damaged. This uses up the reader, so a
    // later decode from this source gives nil.
    auto decoded = createImage(denominatorCoveringLongSide(options.maxPixelSize), options.maxPixelSize > 0);
    if (!decoded) return std::nullopt;
    return finishThumbnail(*decoded, options);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<ImageIOBitmap> ImageIOSource::createThumbnail(const ImageIOThumbnailOptions& options,
                                                            const ImageIOBitmap& decoded, unsigned denominator) {
  try {
    if (!options.createFromImageAlways)
      if (auto embedded = embeddedThumbnail(options)) return finishThumbnail(*embedded, options);
    unsigned wanted = denominatorCoveringLongSide(options.maxPixelSize);
    // Both scales are powers of two, so the quotient is exact: pixels decoded at 1/2 where 1/8 is
    // enough are averaged in 4 x 4 blocks. Pixels already that coarse are used as they are.
    if (wanted > denominator) return finishThumbnail(averagedDown(decoded, wanted / denominator), options);
    return finishThumbnail(decoded, options);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

int ImageIOOrientationAtPath(const std::string& path) {
  auto source = ImageIOSource::createWithPath(path);
  return source ? source->orientation() : kOrientationUp;
}

ImageIOBitmap ImageIOApplyOrientation(const ImageIOBitmap& bitmap, int orientation) {
  if (orientation <= kOrientationUp || orientation > 8 || bitmap.isEmpty()) return bitmap;
  const std::uint32_t w = bitmap.width, h = bitmap.height;
  // Orientations 5 to 8 exchange the axes, so the output's sides are swapped.
  bool swaps = orientation >= 5;
  ImageIOBitmap out{swaps ? h : w, swaps ? w : h, std::vector<std::uint8_t>(bitmap.rgba.size())};
  for (std::uint32_t y = 0; y < out.height; ++y)
    for (std::uint32_t x = 0; x < out.width; ++x) {
      // The loops walk the output and look up the source pixel for each place. With orientation 6
      // and a 4 x 3 source, the output is 3 x 4 and its top-left pixel comes from sx = 0, sy = 2,
      // the source's bottom-left.
      std::uint32_t sx = x, sy = y;
      switch (orientation) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x, sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y, sy = x;
          break;
        case 6:
          sx = y, sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y, sy = h - 1 - x;
          break;
        case 8:
          sx = w - 1 - y, sy = x;
          break;
      }
      std::copy_n(&bitmap.rgba[(static_cast<std::size_t>(sy) * w + sx) * 4], 4,
                  &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4]);
    }
  return out;
}

std::optional<ImageIOBitmap> ImageIOCreateThumbnailAtPath(const std::string& path,
                                                          const ImageIOThumbnailOptions& options) {
  auto source = ImageIOSource::createWithPath(path);
  return source ? source->createThumbnail(options) : std::nullopt;
}

namespace {

// The EXIF block of a JPEG's APP1 segment: the orientation, and the
// thumbnail as JPEG bytes in the second directory.
std::vector<unsigned char> exifBlock(int orientation, const std::vector<unsigned char>& thumbnail) {
  ExifPtr exif(exif_data_new());
  if (!exif) return {};
  exif_data_set_byte_order(exif.get(), EXIF_BYTE_ORDER_INTEL);
  ExifEntry* entry = exif_entry_new();
  // The entry must be in a directory before it is initialized, because libexif takes the byte
  // order from the data it belongs to. The directory holds its own reference, so ours is released
  // once the value is set.
  exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
  exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
  exif_set_short(entry->data, EXIF_BYTE_ORDER_INTEL, static_cast<ExifShort>(orientation));
  exif_entry_unref(entry);
  if (!thumbnail.empty()) {
    // libexif frees this buffer together with the data, so it comes from malloc, not new.
    exif->data = static_cast<unsigned char*>(std::malloc(thumbnail.size()));
    std::copy(thumbnail.begin(), thumbnail.end(), exif->data);
    exif->size = static_cast<unsigned int>(thumbnail.size());
  }
  unsigned char* data = nullptr;
  unsigned int size = 0;
  exif_data_save_data(exif.get(), &data, &size);
  // If nothing was saved, size stays 0 and the block is empty, which the caller takes as failure.
  std::vector<unsigned char> block(data, data + size);
  std::free(data);
  return block;
}

}  // namespace

bool ImageIOWriteJPEGWithExif(const ImageIOBitmap& bitmap, const std::string& path, int quality, int orientation,
                              const std::optional<ImageIOBitmap>& thumbnail) {
  std::vector<unsigned char> thumbnailBytes;
  if (thumbnail) {
    // ImageIOWriteJPEG writes to a path, so the thumbnail's bytes take a detour through a file
    // beside the target. A file already under that name is lost, as it is removed below.
    auto temporary = path + ".thumb";
    bool written = ImageIOWriteJPEG(*thumbnail, temporary, quality);
    auto bytes = written ? ImageIOReadBytes(temporary) : std::nullopt;
    std::remove(temporary.c_str());
    if (!bytes) return false;
    thumbnailBytes = std::move(*bytes);
  }
  auto block = exifBlock(orientation, thumbnailBytes);
  // The picture is first written without EXIF, then read back and written again with the segment
  // inserted.
  if (block.empty() || !ImageIOWriteJPEG(bitmap, path, quality)) return false;
  auto image = ImageIOReadBytes(path);
  if (!image || image->size() < 2) return false;
  // APP1 right after the start-of-image marker.
  std::size_t length = block.size() + 2;
  // The segment's length field has 16 bits and counts its own two bytes, so the block may hold at
  // most 65533. A block of 1000 bytes gives 1002, stored high byte first as 0x03, 0xEA.
  if (length > 0xFFFF) return false;
  std::vector<unsigned char> out(image->begin(), image->begin() + 2);
  out.insert(out.end(), {0xFF, 0xE1, static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)});
  out.insert(out.end(), block.begin(), block.end());
  out.insert(out.end(), image->begin() + 2, image->end());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  // fclose comes first in the condition so that the file is closed even after a short write; its
  // result counts because buffered bytes may fail only when flushed there.
  return std::fclose(file) == 0 && ok;
}
