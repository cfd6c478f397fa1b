#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// The photo-generated container as the image-selected screen's delegate.
class VLPGAvatarSelectedImageControllerDelegate {
 public:
  virtual ~VLPGAvatarSelectedImageControllerDelegate() = default;
  virtual void selectNewImage() = 0;
  // The image under review; nil when none was set.
  virtual void useImage(std::shared_ptr<NSImage> image) = 0;
};
