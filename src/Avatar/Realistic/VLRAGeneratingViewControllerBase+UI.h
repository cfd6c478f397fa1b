/*
 * Builds a still page when the view loads and leaves the movement to appearance. The getters make
 * their views on first call, so setup, layout and animation work on the same three objects.
 * Appearing centres the image layer's anchor, corrects its position and adds the spin under one
 * key; disappearing or destruction removes it by that key. Later layout passes repeat the position
 * correction, because the layout moves the frame without knowing about the changed anchor.
 */
#pragma once

// The generating step's bodies, compiled once per copy in its .cpp.

#include "AppKit/CABasicAnimation.h"
#include "Avatar/Realistic/VLRAGeneratingViewControllerBase.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

// The test reads the member, not the getter: stopLoadingAnimation goes through loadingView(),
// which would otherwise build an image view during destruction just to remove nothing from it.
template <class Traits>
VLRAGeneratingViewControllerBase<Traits>::~VLRAGeneratingViewControllerBase() {
  // Never made, nothing runs on it.
  if (loadingView_) stopLoadingAnimation();
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::viewDidAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidAppear();
  startLoadingAnimation();
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::viewDidDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidDisappear();
  stopLoadingAnimation();
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::viewDidLayout() {
  VLBaseViewController::viewDidLayout();
  // By now the pass has settled the frame, so the centre worked out from it is current. Without
  // this call a resize would leave the spinning image off its place.
  fixLoadingViewLayerPosition();
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::setupUI() {
  auto root = view();
  root->addSubview(loadingView());
  root->addSubview(descriptionLabel());
  root->addSubview(applyButton());
  // Comes after the three addSubview calls, since constraints between views need them to share an
  // ancestor.
  layoutViews();
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = view();
  vl_makeConstraints(loadingView(), [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kLoadingTop);
    make.width().equalTo(kLoadingSide);
    make.height().equalTo(kLoadingSide);
    make.centerX().equalTo(root);
  });
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    // The tip hangs from the image, not from the root: 92 + 128 + 108 puts its top 328 points
    // below the root's. It gets no height here, so that is left to its text.
    make.top().equalTo(loadingView(), Attribute::Bottom).offset(kTipGap);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
  });
  VLRAPinStepButton(applyButton(), descriptionLabel(), root, kApplyGap, kButtonInset, kButtonHeight);
}

template <class Traits>
const std::shared_ptr<NSImageView>& VLRAGeneratingViewControllerBase<Traits>::loadingView() {
  if (!loadingView_) {
    loadingView_ = std::make_shared<NSImageView>();
    // The host's picture, not one of the module's SVG resources.
    loadingView_->setImage(NSImage::imageNamed(kLoadingImage));
  }
  return loadingView_;
}

template <class Traits>
const std::shared_ptr<VLLabel>& VLRAGeneratingViewControllerBase<Traits>::descriptionLabel() {
  if (!descriptionLabel_) {
    descriptionLabel_ = VLLabel::label();
    descriptionLabel_->setTextColor(StarlingColor::textStrongNeutral());
    descriptionLabel_->setFont(fontWithTypograph(kTipTypograph, false));
    descriptionLabel_->setAlignment(kTextAlignmentCenter);
    descriptionLabel_->setStringValue(localizedString(kTipKey));
  }
  return descriptionLabel_;
}

template <class Traits>
const std::shared_ptr<VLButton>& VLRAGeneratingViewControllerBase<Traits>::applyButton() {
  if (!applyButton_) {
    // Only a placeholder for the ready step's: no action.
    applyButton_ = VLButton::buttonWithColorStyle(kApplyColorStyle);
    applyButton_->setTitle(localizedString(kApplyKey));
    applyButton_->setEnabled(false);
  }
  return applyButton_;
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::startLoadingAnimation() {
  const auto& image = loadingView();
  // The layer has to exist before its anchor can be set or an animation added.
  image->setWantsLayer(true);
  image->layer().anchorPoint = kCentreAnchor;
  // Must follow the anchor change: the helper returns early while the anchor is not centred, and
  // moving an anchor without the position shifts the picture by half its size.
  fixLoadingViewLayerPosition();
  auto spin = CABasicAnimation::animationWithKeyPath(kSpinKeyPath);
  // A relative turn of -2π: a quarter second in, the image stands at -π/2, and at one second it is
  // back where it began, so each repeat joins the last without a jump.
  spin->byValue = kSpinBy;
  spin->duration = kSpinDuration;
  spin->repeatCount = kCARepeatForever;
  spin->removedOnCompletion = false;
  spin->fillMode = kCAFillModeForwards;
  // Constant speed; an eased curve would slow the image at the seam of every turn.
  spin->timingFunction = kCAMediaTimingFunctionLinear;
  // Adding under a key replaces what that key held, so a second appearance doesn't stack a second
  // spin.
  image->layer().addAnimation(std::move(spin), kSpinKey);
}

template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::stopLoadingAnimation() {
  // The anchor stays centred after this, so layout passes go on correcting the position of the
  // still image.
  loadingView()->layer().removeAnimationForKey(kSpinKey);
}

// A layer turns about its anchor: once centred, its position must follow
// the view's centre wherever the layout puts the view.
template <class Traits>
void VLRAGeneratingViewControllerBase<Traits>::fixLoadingViewLayerPosition() {
  const auto& image = loadingView();
  auto& layer = image->layer();
  // Before the first appearance the anchor is normally not centred, and the position the layout
  // gave the layer is then left alone.
  if (layer.anchorPoint != kCentreAnchor) return;
  NSRect frame = image->frame();
  // A 128-point image with its frame origin at (136, 92) gets the position (200, 156).
  layer.position = {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2};
}
