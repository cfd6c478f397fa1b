/*
 * Makes images from a drawing handler, from a PNG header alone, from an encoded file whose pixels
 * wait for first use, or from a table of names. For the waiting kind, bitmap() decodes on the
 * first call and then lets go of the file, while setBitmap() cancels the wait and puts given
 * pixels in place.
 */
#include "AppKit/NSImage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>

#include "AppKit/NSGraphicsContext.h"
#include "ImageIO/ImageIOEncodedImage.h"
#include "ImageIO/ImageIOFile.h"

std::shared_ptr<NSImage> NSImage::imageWithSize(NSSize size, DrawingHandler handler) {
  auto image = std::make_shared<NSImage>(std::string(), size);
  image->handler_ = std::move(handler);
  return image;
}

bool NSImage::drawInContext(NSGraphicsContext& context) const {
  if (!handler_) return false;
  // The push makes currentContext() answer this context while the handler runs, so the handler
  // needs no context argument; the pop brings back the previous one.
  NSGraphicsContext::push(&context);
  bool drawn = handler_(NSRect{0, 0, size_.width, size_.height});
  NSGraphicsContext::pop();
  return drawn;
}

std::shared_ptr<NSImage> NSImage::initWithContentsOfFile(const std::string& path) {
  if (path.empty()) return nullptr;
  auto file = ImageIOOpenFile(path);
  std::array<unsigned char, 24> header{};
  // These 24 bytes reach exactly to the end of the height field; a shorter file gives nil.
  if (!file || std::fread(header.data(), 1, header.size(), file.get()) != header.size()) return nullptr;
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return nullptr;
  if (std::string(header.begin() + 12, header.begin() + 16) != "IHDR") return nullptr;
  auto bigEndian = [&](int at) {
    // Each byte is widened to unsigned before the shift, since a high byte of 0x80 or more would
    // not fit a signed int. Bytes 0, 0, 1, 0 give 256.
    return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
           static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
  };
  std::uint32_t width = bigEndian(16), height = bigEndian(20);
  if (width == 0 || height == 0) return nullptr;
  return std::make_shared<NSImage>(path, NSSize{static_cast<double>(width), static_cast<double>(height)});
}

// Kept behind a pointer because a once_flag can be neither copied nor moved.
struct NSImageLatePixels {
  std::once_flag decoded;
  std::shared_ptr<const ImageIOEncodedImage> file;
};

std::shared_ptr<NSImage> NSImage::initWithContentsOfURL(const std::string& path) {
  if (path.empty()) return nullptr;
  auto file = ImageIOEncodedImage::readFile(path);
  if (!file) return nullptr;
  const auto& header = file->header();
  auto image =
      std::make_shared<NSImage>(path, NSSize{static_cast<double>(header.width), static_cast<double>(header.height)});
  image->late_ = std::make_shared<NSImageLatePixels>();
  image->late_->file = std::move(file);
  return image;
}

// Threads that arrive during the first decode wait for it to end, so none sees a half-written
// pointer. A failed decode leaves nil and is not tried again.
const std::shared_ptr<const ImageIOBitmap>& NSImage::bitmap() const {
  if (late_)
    std::call_once(late_->decoded, [this] {
      if (auto decoded = late_->file->decode()) bitmap_ = std::make_shared<const ImageIOBitmap>(std::move(*decoded));
      // Decoded once, whatever the answer: the file's bytes are no longer needed.
      late_->file.reset();
    });
  return bitmap_;
}

void NSImage::setBitmap(std::shared_ptr<const ImageIOBitmap> bitmap) {
  // The pending decode must go first, or the next bitmap() would run it and could overwrite the
  // pixels given here.
  late_.reset();
  bitmap_ = std::move(bitmap);
}

// The host application's own pictures the module asks for by name.
std::shared_ptr<NSImage> NSImage::imageNamed(const std::string& name) {
  static const std::map<std::string, NSSize> kApplicationImages = {
      {"setting_realistic_avatar_loading", {64, 64}},
  };
  auto it = kApplicationImages.find(name);
  // Each call makes a new object, so a size or template flag set on one does not reach the next.
  return it == kApplicationImages.end() ? nullptr : std::make_shared<NSImage>(name, it->second);
}
