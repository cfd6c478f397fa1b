#pragma once

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

// A bitmap representation of an image. Headless: it keeps the size in points
// and whether it was made without lossy compression, not the pixels.
class NSBitmapImageRep : public NSObject {
 public:
  NSBitmapImageRep(NSSize size, bool lossless) : size_(size), lossless_(lossless) {}

  NSSize size() const { return size_; }
  bool isLossless() const { return lossless_; }

 private:
  NSSize size_;
  bool lossless_;
};
