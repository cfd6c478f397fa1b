/*
 * Builds the photo error step from three views, each made by its accessor on first use and kept.
 * viewDidLoad stacks and constrains them, while setPhoto fills the box and the message and can do
 * so before the view has loaded. A click on the button travels to the delegate, and the step
 * itself changes nothing.
 */
#pragma once

// The photo error's bodies, compiled once per copy in its .cpp.

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"

template <class Copy>
void VLRAPhotoErrorViewControllerBase<Copy>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

template <class Copy>
void VLRAPhotoErrorViewControllerBase<Copy>::setupUI() {
  auto root = view();
  // The message after the box, so it draws over it.
  root->addSubview(photoImageView());
  root->addSubview(errorView());
  root->addSubview(tryAgainButton());
  // Constraints come last: views can only be tied together once they share a parent.
  layoutViews();
}

template <class Copy>
void VLRAPhotoErrorViewControllerBase<Copy>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = view();
  const auto& box = photoImageView();
  vl_makeConstraints(box, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
    // The height follows the box's own width: a root 724 wide gives a box of 640 by 360.
    make.height().equalTo(box, Attribute::Width).multipliedBy(kBoxAspect);
  });
  vl_makeConstraints(errorView(), [&](VLConstraintMaker& make) {
    make.bottom().equalTo(box, Attribute::Bottom).offset(-kMessageBottomInset);
    make.centerX().equalTo(root);
    // An upper limit only, so a short message stays narrow; in a box 640 wide it may grow to 608.
    make.width().lessThanOrEqualTo(box, Attribute::Width).offset(-kMessageWidthInset);
  });
  VLRAPinStepButton(tryAgainButton(), box, root, kButtonGap, kButtonInset, kButtonHeight);
}

template <class Copy>
const std::shared_ptr<NSImageView>& VLRAPhotoErrorViewControllerBase<Copy>::photoImageView() {
  if (!photoImageView_) {
    photoImageView_ = std::make_shared<NSImageView>();
    // The whole photo is fitted without cropping, and a small one is enlarged.
    photoImageView_->setImageScaling(kImageScaleProportionallyUpOrDown);
    // Asks for the layer before the lines below style it.
    photoImageView_->setWantsLayer(true);
    // Black shows around a photo of another shape, and alone without one.
    photoImageView_->layer().cornerRadius = kBoxCornerRadius;
    // Without the clip the photo's square corners would show past the rounded ones.
    photoImageView_->layer().masksToBounds = true;
    photoImageView_->layer().backgroundColor = StarlingColor::vlBlackColor();
    photoImageView_->setAccessibilityRole(unlocalized(""));
  }
  return photoImageView_;
}

template <class Copy>
const std::shared_ptr<typename Copy::Tip>& VLRAPhotoErrorViewControllerBase<Copy>::errorView() {
  if (!errorView_) {
    errorView_ = Tip::initWithFrame();
    errorView_->setAccessibilityRole(unlocalized(""));
  }
  return errorView_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAPhotoErrorViewControllerBase<Copy>::tryAgainButton() {
  if (!tryAgainButton_) {
    tryAgainButton_ = VLRAStepButton(this, kTryAgainColorStyle, kTryAgainKey, VLRAStepButtonLabel::None,
                                     &VLRAPhotoErrorViewControllerBase::onTryAgainButtonClicked);
  }
  return tryAgainButton_;
}

template <class Copy>
void VLRAPhotoErrorViewControllerBase<Copy>::setPhoto(std::shared_ptr<NSImage> photo,
                                                      const std::optional<std::string>& errorString) {
  VL_CHECK_MAIN_THREAD();
  // The photo is replaced on each call, so a null one clears the last, whereas a missing text
  // doesn't clear the message.
  photoImageView()->setImage(std::move(photo));
  errorView()->showWithTipString(errorString, resourceSvgImage(kErrorIcon));
}

template <class Copy>
void VLRAPhotoErrorViewControllerBase<Copy>::onTryAgainButtonClicked(NSControl&) {
  VL_CHECK_MAIN_THREAD();
  // The delegate is held weakly; the lock keeps it alive through the call, and once it is gone a
  // click does nothing.
  auto delegate = delegate_.lock();
  if (delegate && delegate->respondsToPhotoErrorViewControllerDidTryAgain())
    delegate->photoErrorViewControllerDidTryAgain();
}
