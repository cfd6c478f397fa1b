/*
 * Runs the waiting page: views are made lazily and placed once at load, then a layer spin is added
 * on each appearance and taken off on each disappearance. The spin depends on the layer's anchor
 * being at its centre, which in turn makes the layer's position depend on the view's frame. That
 * is why both the start of the animation and every layout pass go through the same position
 * helper.
 */
#include "Avatar/Realistic/VLRAGeneratingViewControllerBase.h"

#include "AppKit/CABasicAnimation.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

// Removing the spin calls the lazy getter, so without this test the release of a page that never
// loaded would create the image view on the way out.
VLRAGeneratingViewControllerBase::~VLRAGeneratingViewControllerBase() {
  // Never made, nothing runs on it.
  if (loadingView_) stopLoadingAnimation();
}

void VLRAGeneratingViewControllerBase::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

void VLRAGeneratingViewControllerBase::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidAppear();
  startLoadingAnimation();
}

void VLRAGeneratingViewControllerBase::viewDidDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidDisappear();
  stopLoadingAnimation();
}

void VLRAGeneratingViewControllerBase::viewDidLayout() {
  VLBaseViewController::viewDidLayout();
  // Needed at each pass, not only at the start: a resized window moves the image's frame, and the
  // layer's position has to be worked out again from it.
  fixLoadingViewLayerPosition();
}

void VLRAGeneratingViewControllerBase::setupUI() {
  auto root = view();
  root->addSubview(loadingView());
  root->addSubview(descriptionLabel());
  root->addSubview(applyButton());
  // Last, because the constraints relate the subviews to the root and to each other, and so need
  // them in one view tree.
  layoutViews();
}

void VLRAGeneratingViewControllerBase::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = view();
  vl_makeConstraints(loadingView(), [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kLoadingTop);
    // Fixed at 128 by 128 whatever the picture's own size, so the distance down to the tip doesn't
    // depend on the image file.
    make.width().equalTo(kLoadingSide);
    make.height().equalTo(kLoadingSide);
    make.centerX().equalTo(root);
  });
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(loadingView(), Attribute::Bottom).offset(kTipGap);
    make.left().equalTo(root).offset(kSideInset);
    // Offsets count towards the right, so the right inset is negative; a root 400 points wide
    // leaves the tip 400 - 42 - 42 = 316.
    make.right().equalTo(root).offset(-kSideInset);
  });
  // The button is placed relative to the tip, so a tip that wraps to more lines pushes it down.
  VLRAPinStepButton(applyButton(), descriptionLabel(), root, kApplyGap, kButtonInset, kButtonHeight);
}

const std::shared_ptr<NSImageView>& VLRAGeneratingViewControllerBase::loadingView() {
  if (!loadingView_) {
    loadingView_ = std::make_shared<NSImageView>();
    // The host's picture, not one of the module's SVG resources.
    loadingView_->setImage(NSImage::imageNamed(kLoadingImage));
  }
  return loadingView_;
}

const std::shared_ptr<VLLabel>& VLRAGeneratingViewControllerBase::descriptionLabel() {
  if (!descriptionLabel_) {
    descriptionLabel_ = VLLabel::label();
    descriptionLabel_->setTextColor(StarlingColor::textStrongNeutral());
    descriptionLabel_->setFont(fontWithTypograph(kTipTypograph, false));
    descriptionLabel_->setAlignment(kTextAlignmentCenter);
    descriptionLabel_->setStringValue(localizedString(kTipKey));
  }
  return descriptionLabel_;
}

const std::shared_ptr<VLButton>& VLRAGeneratingViewControllerBase::applyButton() {
  if (!applyButton_) {
    // Only a placeholder for the ready step's: no action.
    applyButton_ = VLButton::buttonWithColorStyle(kApplyColorStyle);
    applyButton_->setTitle(localizedString(kApplyKey));
    applyButton_->setEnabled(false);
  }
  return applyButton_;
}

void VLRAGeneratingViewControllerBase::startLoadingAnimation() {
  const auto& image = loadingView();
  // Asks for a layer first; the lines below change it directly.
  image->setWantsLayer(true);
  image->layer().anchorPoint = kCentreAnchor;
  // Only takes effect because the anchor was centred just above; called earlier on a fresh layer,
  // the helper would do nothing and the picture would sit off its frame.
  fixLoadingViewLayerPosition();
  auto spin = CABasicAnimation::animationWithKeyPath(kSpinKeyPath);
  // byValue adds to the current angle. A full -2π in one second ends on the starting picture,
  // which hides the join between repeats.
  spin->byValue = kSpinBy;
  spin->duration = kSpinDuration;
  spin->repeatCount = kCARepeatForever;
  spin->removedOnCompletion = false;
  spin->fillMode = kCAFillModeForwards;
  spin->timingFunction = kCAMediaTimingFunctionLinear;
  // One fixed key lets stopLoadingAnimation find this spin, and a repeated start replaces it
  // instead of adding another.
  image->layer().addAnimation(std::move(spin), kSpinKey);
}

void VLRAGeneratingViewControllerBase::stopLoadingAnimation() {
  loadingView()->layer().removeAnimationForKey(kSpinKey);
}

// A layer turns about its anchor: once centred, its position must follow
// the view's centre wherever the layout puts the view.
void VLRAGeneratingViewControllerBase::fixLoadingViewLayerPosition() {
  const auto& image = loadingView();
  auto& layer = image->layer();
  // A centred anchor is the sign that startLoadingAnimation has run; until then the layer keeps
  // the position it was given.
  if (layer.anchorPoint != kCentreAnchor) return;
  NSRect frame = image->frame();
  // The frame's midpoint in the superview's coordinates: origin (36, 92) and side 128 give (100,
  // 156).
  layer.position = {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
}
