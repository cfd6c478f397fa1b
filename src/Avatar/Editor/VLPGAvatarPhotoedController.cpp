/*
 * Shows a taken picture and passes the user's choice, keep or retake, to the delegate. The
 * subviews are made by their accessors on first request, so the picture can be set before the view
 * loads; viewDidLoad then hands the same objects to the shared layout. A click runs the closure
 * built by action(), which calls the matching handler, and the handler forwards to the delegate if
 * it is still alive.
 */
#include "Avatar/Editor/VLPGAvatarPhotoedController.h"

#include "Avatar/Editor/VLPGAvatarReview+Internal.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/NSView+VLFirstResponder.h"

void VLPGAvatarPhotoedController::setPicture(std::shared_ptr<NSImage> picture) {
  VL_CHECK_MAIN_THREAD();
  // The picture is kept apart from the image view because onUsePicture hands over this member.
  // After the move the parameter is empty, so the next line has to read the member.
  picture_ = std::move(picture);
  snapshotImageView()->setImage(picture_);
}

void VLPGAvatarPhotoedController::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  vl_pg_review::layout(
      view(), {titleLabel(), descriptionLabel(), snapshotImageView(), retakePictureButton(), usePictureButton()},
      kDescriptionGap, kButtonGap);
}

void VLPGAvatarPhotoedController::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidAppear();
  makeFirstResponderIfPossible(usePictureButton());
}

void VLPGAvatarPhotoedController::onRetakePicture() {
  VL_CHECK_MAIN_THREAD();
  // The locked pointer keeps the delegate alive for the whole call; with no delegate left, the
  // click does nothing.
  if (auto d = delegate()) d->retakePicture();
}

void VLPGAvatarPhotoedController::onUsePicture() {
  VL_CHECK_MAIN_THREAD();
  if (auto d = delegate()) d->usedPicture(picture_);
}

NSControl::Action VLPGAvatarPhotoedController::action(void (VLPGAvatarPhotoedController::*method)()) {
  // The button belongs to this screen and stores the closure, so a strong capture would form a
  // cycle and neither would be freed. shared_from_this() needs a shared_ptr owner, so the button
  // accessors cannot be called from a constructor.
  std::weak_ptr<VLPGAvatarPhotoedController> weak =
      std::static_pointer_cast<VLPGAvatarPhotoedController>(shared_from_this());
  return [weak, method](NSControl&) {
    if (auto screen = weak.lock()) ((*screen).*method)();
  };
}

const std::shared_ptr<VLLabel>& VLPGAvatarPhotoedController::titleLabel() {
  if (!titleLabel_) titleLabel_ = vl_pg_review::titleLabel("LN_Setting_PG_Avatar_Use_Picture_Create_428912");
  return titleLabel_;
}
const std::shared_ptr<VLLabel>& VLPGAvatarPhotoedController::descriptionLabel() {
  if (!descriptionLabel_)
    descriptionLabel_ = vl_pg_review::descriptionLabel("LN_Setting_PG_Avatar_Use_Picture_Create_Description_428912");
  return descriptionLabel_;
}
const std::shared_ptr<VLImageView>& VLPGAvatarPhotoedController::snapshotImageView() {
  if (!snapshotImageView_) snapshotImageView_ = std::make_shared<VLImageView>();
  return snapshotImageView_;
}
const std::shared_ptr<VLButton>& VLPGAvatarPhotoedController::retakePictureButton() {
  if (!retakePictureButton_)
    retakePictureButton_ = vl_pg_review::button(1, "LN_Setting_PG_Avatar_Retake_Picture_428912",
                                                action(&VLPGAvatarPhotoedController::onRetakePicture));
  return retakePictureButton_;
}
const std::shared_ptr<VLButton>& VLPGAvatarPhotoedController::usePictureButton() {
  if (!usePictureButton_)
    usePictureButton_ = vl_pg_review::button(0, "LN_Setting_PG_Avatar_Use_Picture_428912",
                                             action(&VLPGAvatarPhotoedController::onUsePicture));
  return usePictureButton_;
}
