/*
 * Loads an image file once, in the constructor, and then hands out its bitmap and size. The data
 * pointer is borrowed and stays valid only while this object lives.
 */
#include "SettingsServiceClient/VLPSBitmapResource.h"

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"
#include "Starling/NSImage+VLBitmapImageRep.h"

namespace {
std::uint32_t truncatedPoints(double points) {
  // Written as a negated test so that NaN gives 0 too, along with zero and negative sizes.
  if (!(points > 0)) return 0;
  // Converting a double beyond the 32-bit range is undefined, hence the cap. Fractions are cut:
  // 99.9 becomes 99.
  return points >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<std::uint32_t>(points);
}
}  // namespace

VLPSBitmapResource::VLPSBitmapResource(const std::string& path, bool lossless) {
  if (path.empty()) return;
  auto image = NSImage::initWithContentsOfFile(path);
  if (!image) return;
  bitmap_ = lossless ? vlLosslessBitmapImageRep(*image) : vlBitmapImageRep(*image);
}

VLPSBitmapResource::~VLPSBitmapResource() = default;

void* VLPSBitmapResource::GetData() { return bitmap_.get(); }

std::uint32_t VLPSBitmapResource::GetImageHeight() { return bitmap_ ? truncatedPoints(bitmap_->size().height) : 0; }

std::uint32_t VLPSBitmapResource::GetImageWidth() { return bitmap_ ? truncatedPoints(bitmap_->size().width) : 0; }
