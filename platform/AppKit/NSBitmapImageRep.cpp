/*
 * Gives the pixels as PNG data and has no other encoder: a different type, or a rep without
 * pixels, yields nullopt.
 */
#include "AppKit/NSBitmapImageRep.h"

#include "ImageIO/ImageIO.h"

std::optional<std::vector<std::uint8_t>> NSBitmapImageRep::representationUsingType(NSBitmapImageFileType type,
                                                                                   double compressionFactor) const {
  (void)compressionFactor;
  if (type != NSBitmapImageFileTypePNG || !pixels_) return std::nullopt;
  return ImageIOEncodePNG(*pixels_);
}
