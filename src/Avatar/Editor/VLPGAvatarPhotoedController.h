#pragma once

#include <memory>

#include "AppKit/NSImage.h"
#include "Avatar/Editor/VLPGAvatarPhotoedControllerDelegate.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLImageView.h"
#include "Starling/VLLabel.h"

// The photo-generated flow's photo-taken screen: the picture with Retake
// and Use picture, each reported to the delegate. Main thread only.
class VLPGAvatarPhotoedController : public VLBaseViewController {
 public:
  static constexpr double kDescriptionGap = 4;
  static constexpr double kButtonGap = 24;

  std::shared_ptr<VLPGAvatarPhotoedControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLPGAvatarPhotoedControllerDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<NSImage>& picture() const { return picture_; }
  // Shown at once, before or after the view loads; nil clears it.
  void setPicture(std::shared_ptr<NSImage> picture);

  void viewDidLoad() override;
  void viewDidAppear() override;
  void onRetakePicture();
  void onUsePicture();

  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<VLImageView>& snapshotImageView();
  const std::shared_ptr<VLButton>& retakePictureButton();
  const std::shared_ptr<VLButton>& usePictureButton();

 private:
  NSControl::Action action(void (VLPGAvatarPhotoedController::*method)());

  std::weak_ptr<VLPGAvatarPhotoedControllerDelegate> delegate_;
  std::shared_ptr<NSImage> picture_;
  std::shared_ptr<VLLabel> titleLabel_, descriptionLabel_;
  std::shared_ptr<VLImageView> snapshotImageView_;
  std::shared_ptr<VLButton> retakePictureButton_, usePictureButton_;
};
