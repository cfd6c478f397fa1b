#pragma once

// The flow as the photo error's delegate: Try again goes back to the photo
// step. Asked for before it is sent.
class VLRAPhotoErrorViewControllerDelegate {
 public:
  virtual ~VLRAPhotoErrorViewControllerDelegate() = default;
  virtual bool respondsToPhotoErrorViewControllerDidTryAgain() const { return true; }
  virtual void photoErrorViewControllerDidTryAgain() = 0;
};
