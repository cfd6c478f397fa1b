#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSImageRep.h"
#include "ImageIO/ImageIOBitmap.h"

enum NSBitmapImageFileType : unsigned { NSBitmapImageFileTypeJPEG = 3, NSBitmapImageFileTypePNG = 4 };

// A bitmap representation of an image. Headless: it keeps the size in points
// and whether it was made without lossy compression, and the pixels when it
// was made from them.
class NSBitmapImageRep : public NSImageRep {
 public:
  NSBitmapImageRep(NSSize size, bool lossless) : NSImageRep(size), lossless_(lossless) {}
  explicit NSBitmapImageRep(std::shared_ptr<const ImageIOBitmap> pixels, bool lossless = true)
      : NSImageRep({pixels ? static_cast<double>(pixels->width) : 0, pixels ? static_cast<double>(pixels->height) : 0}),
        lossless_(lossless),
        pixels_(std::move(pixels)) {}

  bool isLossless() const { return lossless_; }
  const std::shared_ptr<const ImageIOBitmap>& pixels() const { return pixels_; }
  // representationUsingType:properties: for PNG (the compression factor
  // changes nothing there); nil for another type or without pixels.
  std::optional<std::vector<std::uint8_t>> representationUsingType(NSBitmapImageFileType type,
                                                                   double compressionFactor) const;

 private:
  bool lossless_;
  std::shared_ptr<const ImageIOBitmap> pixels_;
};
