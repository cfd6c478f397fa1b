#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// What the photo preview step reports to the creation flow, which alone
// decides the next step.
class VLRAPhotoPreviewViewControllerDelegateBase {
 public:
  virtual ~VLRAPhotoPreviewViewControllerDelegateBase() = default;
  virtual void photoPreviewViewControllerDidBack() = 0;
  virtual void photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) = 0;
};
