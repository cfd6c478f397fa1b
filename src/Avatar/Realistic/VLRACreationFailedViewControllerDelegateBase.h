#pragma once

#include <memory>

// What the creation failed step reports to the creation flow, which alone
// decides the next step.
class VLRACreationFailedViewControllerDelegateBase {
 public:
  virtual ~VLRACreationFailedViewControllerDelegateBase() = default;
  virtual void creationFailedViewControllerDidTryAgain() = 0;
};
