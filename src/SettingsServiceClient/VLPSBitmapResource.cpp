#include "SettingsServiceClient/VLPSBitmapResource.h"

#include <array>
#include <algorithm>
#include <fstream>

#include "AppKit/NSImage.h"

namespace {

// The headless image kit decodes no pixels, so the bitmap is the file's
// image header: PNG, whose IHDR gives the size (one point per pixel).
std::shared_ptr<NSImage> loadBitmap(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 24> header{};
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return nullptr;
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

std::uint32_t truncatedPoints(double points) {
  if (!(points > 0)) return 0;
  return points >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(points);
}

}  // namespace

VLPSBitmapResource::VLPSBitmapResource(const std::string& path, bool lossless) {
  // Lossless and ordinary representations are the same without decoding.
  (void)lossless;
  if (path.empty()) return;
  bitmap_ = loadBitmap(path);
}

VLPSBitmapResource::~VLPSBitmapResource() = default;

void* VLPSBitmapResource::GetData() { return bitmap_.get(); }

std::uint32_t VLPSBitmapResource::GetImageHeight() { return bitmap_ ? truncatedPoints(bitmap_->size().height) : 0; }

std::uint32_t VLPSBitmapResource::GetImageWidth() { return bitmap_ ? truncatedPoints(bitmap_->size().width) : 0; }
