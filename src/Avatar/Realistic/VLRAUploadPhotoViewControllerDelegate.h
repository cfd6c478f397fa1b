#pragma once

#include <memory>
#include <string>

#include "AppKit/NSImage.h"

// What the photo step reports to the creation flow, which alone
// decides the next step.
class VLRAUploadPhotoViewControllerDelegate {
 public:
  virtual ~VLRAUploadPhotoViewControllerDelegate() = default;
  virtual void uploadPhotoViewControllerDidTakePhoto(std::shared_ptr<NSImage> image) = 0;
  virtual void uploadPhotoViewControllerDidUploadPhoto(std::shared_ptr<NSImage> image) = 0;
  virtual void uploadPhotoViewControllerDidVerifyPhotoFailed(std::shared_ptr<NSImage> image,
                                                             std::string errorString) = 0;
};
