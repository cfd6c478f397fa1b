#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// The photo-generated container as the photo-taken screen's delegate.
class VLPGAvatarPhotoedControllerDelegate {
 public:
  virtual ~VLPGAvatarPhotoedControllerDelegate() = default;
  // The picture under review; nil when none was set.
  virtual void usedPicture(std::shared_ptr<NSImage> image) = 0;
  virtual void retakePicture() = 0;
};
