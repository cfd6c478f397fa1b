/*
 * Picks the dark form in a fixed order: the image's own, then an existing rendition, then a new
 * wrapper.
 */
#include "Starling/NSImage+VLDarkImage.h"

#include "Starling/StarlingImage.h"

std::shared_ptr<NSImage> vl_darkImage(const std::shared_ptr<NSImage>& image) {
  if (!image) return nullptr;
  if (auto pair = std::dynamic_pointer_cast<StarlingImage>(image); pair && pair->darkImage()) return pair->darkImage();
  // Returning it as it is keeps repeated calls from nesting wrappers.
  if (std::dynamic_pointer_cast<VLDarkImageRendition>(image)) return image;
  return std::make_shared<VLDarkImageRendition>(image);
}
