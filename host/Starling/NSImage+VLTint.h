#pragma once

#include <memory>

#include "AppKit/NSColor.h"
#include "AppKit/NSImage.h"

// An image drawn in one colour, which it keeps.
class VLTintedImage : public NSImage {
 public:
  VLTintedImage(const NSImage& image, NSColor tint) : NSImage(image.name(), image.size()), tint_(std::move(tint)) {}
  const NSColor& tint() const { return tint_; }

 private:
  NSColor tint_;
};

// The kit's category: the image tinted with the colour; nil for nil.
inline std::shared_ptr<NSImage> tinted(const std::shared_ptr<NSImage>& image, const NSColor& color) {
  return image ? std::make_shared<VLTintedImage>(*image, color) : nullptr;
}
