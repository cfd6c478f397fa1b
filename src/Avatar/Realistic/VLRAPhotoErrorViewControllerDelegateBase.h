#pragma once

#include <memory>

// What the photo error step reports to the creation flow, which alone
// decides the next step.
class VLRAPhotoErrorViewControllerDelegateBase {
 public:
  virtual ~VLRAPhotoErrorViewControllerDelegateBase() = default;
  virtual void photoErrorViewControllerDidTryAgain() = 0;
};
