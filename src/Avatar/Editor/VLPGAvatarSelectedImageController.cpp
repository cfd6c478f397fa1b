/*
 * Shows an image chosen from a file and passes the user's choice, use it or pick another, to the
 * delegate. Accessors create the subviews on demand and keep them, so setSelectedImage and
 * viewDidLoad work on the same image view in either order. Button clicks reach the handlers
 * through weakly bound closures from action().
 */
#include "Avatar/Editor/VLPGAvatarSelectedImageController.h"

#include "Avatar/Editor/VLPGAvatarReview+Internal.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSView+VLFirstResponder.h"

void VLPGAvatarSelectedImageController::setSelectedImage(std::shared_ptr<NSImage> image) {
  VL_CHECK_MAIN_THREAD();
  // Replaces the earlier image, which happens when the user picks again while this screen is
  // already up.
  selectedImage_ = std::move(image);
  selectedimageView()->setImage(selectedImage_);
}

void VLPGAvatarSelectedImageController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  vl_pg_review::layout(
      view(), {titleLabel(), descriptionLabel(), selectedimageView(), selectNewImageButton(), useImageButton()},
      kDescriptionGap, kButtonGap);
}

void VLPGAvatarSelectedImageController::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidAppear();
  makeFirstResponderIfPossible(useImageButton());
}

void VLPGAvatarSelectedImageController::onSelectNewImage() {
  VL_CHECK_MAIN_THREAD();
  if (auto d = delegate()) d->selectNewImage();
}

void VLPGAvatarSelectedImageController::onUseImage() {
  VL_CHECK_MAIN_THREAD();
  // Hands over the image object itself, not what the view draws, so the fitting on screen has no
  // part in what is used. It may be null, which the receiver must handle.
  if (auto d = delegate()) d->useImage(selectedImage_);
}

NSControl::Action VLPGAvatarSelectedImageController::action(void (VLPGAvatarSelectedImageController::*method)()) {
  // Weak because the screen owns the button and the button owns the closure. Should the screen be
  // gone when the closure runs, the lock fails and the click is dropped; otherwise the lock holds
  // the screen until the handler returns.
  std::weak_ptr<VLPGAvatarSelectedImageController> weak =
      std::static_pointer_cast<VLPGAvatarSelectedImageController>(shared_from_this());
  return [weak, method](NSControl&) {
    if (auto screen = weak.lock()) ((*screen).*method)();
  };
}

const std::shared_ptr<VLLabel>& VLPGAvatarSelectedImageController::titleLabel() {
  if (!titleLabel_) titleLabel_ = vl_pg_review::titleLabel("LN_Setting_PG_Avatar_Use_Image_Create_428912");
  return titleLabel_;
}
const std::shared_ptr<VLLabel>& VLPGAvatarSelectedImageController::descriptionLabel() {
  if (!descriptionLabel_)
    descriptionLabel_ = vl_pg_review::descriptionLabel("LN_Setting_PG_Avatar_Use_Image_Create_Description_428912");
  return descriptionLabel_;
}
const std::shared_ptr<NSImageView>& VLPGAvatarSelectedImageController::selectedimageView() {
  if (!selectedimageView_) {
    selectedimageView_ = std::make_shared<NSImageView>();
    // Scales in both directions and keeps the proportions, so nothing is cropped: in the 496 by
    // 279 frame a 1000 by 1000 image is drawn 279 by 279, and a small one is enlarged.
    selectedimageView_->setImageScaling(kImageScaleProportionallyUpOrDown);
  }
  return selectedimageView_;
}
const std::shared_ptr<VLButton>& VLPGAvatarSelectedImageController::selectNewImageButton() {
  if (!selectNewImageButton_)
    selectNewImageButton_ = vl_pg_review::button(1, "LN_Setting_PG_Avatar_Select_New_Image_428912",
                                                 action(&VLPGAvatarSelectedImageController::onSelectNewImage));
  return selectNewImageButton_;
}
const std::shared_ptr<VLButton>& VLPGAvatarSelectedImageController::useImageButton() {
  if (!useImageButton_)
    useImageButton_ = vl_pg_review::button(0, "LN_Setting_PG_Avatar_Use_Image_428912",
                                           action(&VLPGAvatarSelectedImageController::onUseImage));
  return useImageButton_;
}
