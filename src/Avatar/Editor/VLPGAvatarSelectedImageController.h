#pragma once

#include <memory>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Avatar/Editor/VLPGAvatarSelectedImageControllerDelegate.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// The photo-generated flow's image-selected screen: the chosen image, fitted
// to the frame, with Select new image and Use image, each reported to the
// delegate. Main thread only.
class VLPGAvatarSelectedImageController : public VLBaseViewController {
 public:
  static constexpr double kDescriptionGap = 2;
  static constexpr double kButtonGap = 28;
  static constexpr int kImageScaleProportionallyUpOrDown = 3;

  std::shared_ptr<VLPGAvatarSelectedImageControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLPGAvatarSelectedImageControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const std::shared_ptr<NSImage>& selectedImage() const { return selectedImage_; }
  // Shown at once, before or after the view loads; nil clears it.
  void setSelectedImage(std::shared_ptr<NSImage> image);

  void viewDidLoad() override;
  void viewDidAppear() override;
  void onSelectNewImage();
  void onUseImage();

  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<NSImageView>& selectedimageView();
  const std::shared_ptr<VLButton>& selectNewImageButton();
  const std::shared_ptr<VLButton>& useImageButton();

 private:
  NSControl::Action action(void (VLPGAvatarSelectedImageController::*method)());

  std::weak_ptr<VLPGAvatarSelectedImageControllerDelegate> delegate_;
  std::shared_ptr<NSImage> selectedImage_;
  std::shared_ptr<VLLabel> titleLabel_, descriptionLabel_;
  std::shared_ptr<NSImageView> selectedimageView_;
  std::shared_ptr<VLButton> selectNewImageButton_, useImageButton_;
};
