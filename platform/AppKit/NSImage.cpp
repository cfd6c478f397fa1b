#include "AppKit/NSImage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>

#include "AppKit/NSGraphicsContext.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOFile.h"

std::shared_ptr<NSImage> NSImage::imageWithSize(NSSize size, DrawingHandler handler) {
  auto image = std::make_shared<NSImage>(std::string(), size);
  image->handler_ = std::move(handler);
  return image;
}

bool NSImage::drawInContext(NSGraphicsContext& context) const {
  if (!handler_) return false;
  NSGraphicsContext::push(&context);
  bool drawn = handler_(NSRect{0, 0, size_.width, size_.height});
  NSGraphicsContext::pop();
  return drawn;
}

std::shared_ptr<NSImage> NSImage::initWithContentsOfFile(const std::string& path) {
  if (path.empty()) return nullptr;
  auto file = ImageIOOpenFile(path);
  std::array<unsigned char, 24> header{};
  if (!file || std::fread(header.data(), 1, header.size(), file.get()) != header.size()) return nullptr;
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return nullptr;
  if (std::string(header.begin() + 12, header.begin() + 16) != "IHDR") return nullptr;
  auto bigEndian = [&](int at) {
    return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
           static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
  };
  std::uint32_t width = bigEndian(16), height = bigEndian(20);
  if (width == 0 || height == 0) return nullptr;
  return std::make_shared<NSImage>(path, NSSize{static_cast<double>(width), static_cast<double>(height)});
}

std::shared_ptr<NSImage> NSImage::initWithContentsOfURL(const std::string& path) {
  if (path.empty()) return nullptr;
  auto decoded = ImageIOReadFile(path);
  if (!decoded) return nullptr;
  auto pixels = std::make_shared<const ImageIOBitmap>(std::move(*decoded));
  auto image = std::make_shared<NSImage>(
      path, NSSize{static_cast<double>(pixels->width), static_cast<double>(pixels->height)});
  image->setBitmap(std::move(pixels));
  return image;
}

// The host application's own pictures the module asks for by name.
std::shared_ptr<NSImage> NSImage::imageNamed(const std::string& name) {
  static const std::map<std::string, NSSize> kApplicationImages = {
      {"setting_realistic_avatar_loading", {64, 64}},
  };
  auto it = kApplicationImages.find(name);
  return it == kApplicationImages.end() ? nullptr : std::make_shared<NSImage>(name, it->second);
}
