/*
 * Builds the photo preview and passes its two buttons on to the delegate. Views are made by their
 * accessors on first use, so a photo can be handed over before viewDidLoad has placed them. Taken
 * and uploaded photos both go through showPhoto, which changes picture and tip together. The image
 * view is also the store: Continue sends back whatever photo it holds.
 */
#pragma once

// The photo preview's bodies, compiled once per copy in its .cpp.

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTextField.h"
#include "Starling/VLUtil.h"

template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::setupUI() {
  auto root = view();
  // Back to front: the tip lies over the photo.
  root->addSubview(photoImageView());
  root->addSubview(backButton());
  root->addSubview(continueButton());
  root->addSubview(successTipView());
  // The views must already be under the root here, because the constraints tie them to it and to
  // each other.
  layoutViews();
}

template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = view();
  const auto& photo = photoImageView();
  vl_makeConstraints(photo, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
    // Height comes from the photo view's own width, not from the image: a root 484 wide gives 400
    // by 225 whatever the photo's shape.
    make.height().equalTo(photo, Attribute::Width).multipliedBy(kPhotoAspect);
  });
  VLRAPinStepButton(continueButton(), photo, root, kButtonGap, kButtonInset, kButtonHeight);
  // Back hangs on Continue, ending 8 to its left on the same centre line, so moving Continue moves
  // both.
  vl_makeConstraints(backButton(), [&](VLConstraintMaker& make) {
    make.right().equalTo(continueButton(), Attribute::Left).offset(-kBackSpacing);
    make.centerY().equalTo(continueButton());
    make.height().equalTo(kButtonHeight);
  });
  // Only the lower edge and the centre are fixed, so the tip's size is left to its content.
  vl_makeConstraints(successTipView(), [&](VLConstraintMaker& make) {
    make.bottom().equalTo(photo, Attribute::Bottom).offset(-kTipBottomInset);
    make.centerX().equalTo(root);
  });
}

template <class Copy>
const std::shared_ptr<NSImageView>& VLRAPhotoPreviewViewControllerBase<Copy>::photoImageView() {
  if (!photoImageView_) {
    photoImageView_ = std::make_shared<NSImageView>();
    photoImageView_->setImageScaling(kImageScaleProportionallyUpOrDown);
    // The layer has to be requested before its corners are set.
    photoImageView_->setWantsLayer(true);
    photoImageView_->layer().cornerRadius = kPhotoCornerRadius;
    // Clips the image to the rounded corners. A photo of another shape is fitted whole, so its own
    // corners may lie inside the frame and stay square.
    photoImageView_->layer().masksToBounds = true;
    photoImageView_->setAccessibilityRole(unlocalized(""));
  }
  return photoImageView_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAPhotoPreviewViewControllerBase<Copy>::backButton() {
  if (!backButton_) {
    backButton_ = VLRAStepButton(this, kBackColorStyle, "Back", VLRAStepButtonLabel::Title,
                                 &VLRAPhotoPreviewViewControllerBase::onBackButtonClicked);
  }
  return backButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAPhotoPreviewViewControllerBase<Copy>::continueButton() {
  if (!continueButton_) {
    continueButton_ = VLRAStepButton(this, kContinueColorStyle, "Continue", VLRAStepButtonLabel::Title,
                                     &VLRAPhotoPreviewViewControllerBase::onContinueButtonClicked);
  }
  return continueButton_;
}

template <class Copy>
const std::shared_ptr<typename Copy::Tip>& VLRAPhotoPreviewViewControllerBase<Copy>::successTipView() {
  // The accessor sets the tip up once; later calls return it with whatever text it last showed.
  if (!successTipView_) {
    // Shown empty until the first photo: the flow comes here only with one.
    successTipView_ = Tip::initWithFrame();
    successTipView_->setAccessibilityRole(unlocalized(""));
    successTipView_->setHidden(false);
  }
  return successTipView_;
}

// Differs from hasUploadedPhoto only in the tip's text.
template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::hasTakenPhoto(std::shared_ptr<NSImage> image) {
  showPhoto(std::move(image), kTakenKey);
}

template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::hasUploadedPhoto(std::shared_ptr<NSImage> image) {
  showPhoto(std::move(image), kUploadedKey);
}

template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::showPhoto(std::shared_ptr<NSImage> image, const char* tipKey) {
  VL_CHECK_MAIN_THREAD();
  // Checked before either view is touched, so the old photo keeps its own tip. Past this point the
  // image is moved away and can't be tested.
  if (!image) return;
  photoImageView()->setImage(std::move(image));
  successTipView()->showWithTipString(localizedString(tipKey), resourceSvgImage(kCheckMarkIcon));
}

template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::onBackButtonClicked(NSControl&) {
  VL_CHECK_MAIN_THREAD();
  // A delegate that has gone away, or that declines the message, makes the click do nothing.
  auto delegate = delegate_.lock();
  if (delegate && delegate->respondsToPhotoPreviewViewControllerDidBack())
    delegate->photoPreviewViewControllerDidBack();
}

template <class Copy>
void VLRAPhotoPreviewViewControllerBase<Copy>::onContinueButtonClicked(NSControl&) {
  VL_CHECK_MAIN_THREAD();
  auto delegate = delegate_.lock();
  // The photo is read from the image view at the click, so the delegate gets the one on screen,
  // the last that showPhoto accepted.
  if (delegate && delegate->respondsToPhotoPreviewViewControllerDidContinue())
    delegate->photoPreviewViewControllerDidContinue(photoImageView()->image());
}
