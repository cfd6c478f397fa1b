#pragma once

#include <memory>

#include "AppKit/NSImage.h"

// The flow as the photo preview's delegate: Back and Continue are its to
// decide. Each is asked for before it is sent.
class VLRAPhotoPreviewViewControllerDelegate {
 public:
  virtual ~VLRAPhotoPreviewViewControllerDelegate() = default;
  virtual bool respondsToPhotoPreviewViewControllerDidBack() const { return true; }
  virtual void photoPreviewViewControllerDidBack() = 0;
  virtual bool respondsToPhotoPreviewViewControllerDidContinue() const { return true; }
  // The image shown, the very object the flow handed over; nil when none was.
  virtual void photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) = 0;
};
