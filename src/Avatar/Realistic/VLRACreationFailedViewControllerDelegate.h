#pragma once

// The flow as the creation-failed step's delegate: where Try again leads is
// its decision. Asked for before it is sent.
class VLRACreationFailedViewControllerDelegate {
 public:
  virtual ~VLRACreationFailedViewControllerDelegate() = default;
  virtual bool respondsToCreationFailedViewControllerDidTryAgain() const { return true; }
  virtual void creationFailedViewControllerDidTryAgain() = 0;
};
