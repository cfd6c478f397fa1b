#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// An image drawn as the dark appearance shows it, whatever the appearance.
class VLDarkImageRendition : public NSImage {
 public:
  explicit VLDarkImageRendition(std::shared_ptr<NSImage> source)
      : NSImage(source->name(), source->size()), source_(std::move(source)) {}
  const std::shared_ptr<NSImage>& source() const { return source_; }

 private:
  std::shared_ptr<NSImage> source_;
};

// The image's dark-appearance rendition: the dark form of an image with one
// form per appearance, else the image fixed to the dark appearance; nil for nil.
std::shared_ptr<NSImage> vl_darkImage(const std::shared_ptr<NSImage>& image);
