#pragma once

#include <memory>

#include "AppKit/NSBitmapImageRep.h"

// What the likeness check step reports to the creation flow, which alone
// decides the next step.
class VLRAVerifyIdentityViewControllerDelegateBase {
 public:
  virtual ~VLRAVerifyIdentityViewControllerDelegateBase() = default;
  virtual void verifyIdentityViewControllerDidBack() = 0;
  virtual void verifyIdentityViewControllerDidVerificationComplete() = 0;
  virtual void verifyIdentityViewControllerDidContinue(std::shared_ptr<NSBitmapImageRep> bitmap) = 0;
};
