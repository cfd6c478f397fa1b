/*
 * Builds the ordinary and the lossless bitmap through one helper, which differs only in the flag
 * it passes on.
 */
#include "Starling/NSImage+VLBitmapImageRep.h"

namespace {
std::shared_ptr<NSBitmapImageRep> representation(const NSImage& image, bool lossless) {
  NSSize size = image.size();
  // Written as a negated comparison so that a NaN side is refused along with zero and negative
  // ones.
  if (!(size.width > 0) || !(size.height > 0)) return nullptr;
  // An image read with its pixels keeps them.
  if (image.bitmap()) return std::make_shared<NSBitmapImageRep>(image.bitmap(), lossless);
  return std::make_shared<NSBitmapImageRep>(size, lossless);
}
}  // namespace

std::shared_ptr<NSBitmapImageRep> vlBitmapImageRep(const NSImage& image) { return representation(image, false); }

std::shared_ptr<NSBitmapImageRep> vlLosslessBitmapImageRep(const NSImage& image) { return representation(image, true); }
