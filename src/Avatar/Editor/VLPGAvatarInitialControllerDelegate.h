#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// The photo-generated container as the initial screen's delegate.
class VLPGAvatarInitialControllerDelegate {
 public:
  virtual ~VLPGAvatarInitialControllerDelegate() = default;
  // The picture the user took, at the preview's size with rounded corners.
  virtual void hasTakedPicture(std::shared_ptr<NSImage> image) = 0;
  virtual void selectImage() = 0;
  virtual void buildAvatarMyself() = 0;
};
