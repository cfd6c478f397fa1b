#pragma once

#include <memory>

#include "AppKit/NSBitmapImageRep.h"

// What the likeness-check step tells its flow, in both processes.
class VLRAVerifyIdentityViewControllerDelegate {
 public:
  virtual ~VLRAVerifyIdentityViewControllerDelegate() = default;
  // Back, or Try again after the service refused the photo: the photo step again.
  virtual void verifyIdentityViewControllerDidBack() = 0;
  // Both movements passed and the photo was not refused; the step stays.
  virtual void verifyIdentityViewControllerDidVerificationComplete() = 0;
  // Continue, with the photo's bitmap (nil when the photo has none).
  virtual void verifyIdentityViewControllerDidContinue(std::shared_ptr<NSBitmapImageRep> bitmap) = 0;
};
