/*
 * Builds the ready step's page and runs its veil. Loading the view adds the preview, description
 * and Apply and then constrains them. Each appearance registers the page for the redraw signal,
 * covers the preview and passes the appearance on to the preview controller; disappearing undoes
 * this in the same order. The views are built on first use and kept, so layout and the veil calls
 * work on the same objects.
 */
#pragma once

// The ready step's bodies, compiled once per copy in its .cpp.

#include "AppKit/NSAppearance.h"
#include "Avatar/Realistic/VLRAPreviewVeil.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

template <class Copy>
void VLRAReadyViewControllerBase<Copy>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

// Headless, a controller hears its appearance from whoever places its
// view: the page places the preview's.
template <class Copy>
void VLRAReadyViewControllerBase<Copy>::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  // The target is a shared_ptr to this page, so the page must already be owned by one when it
  // appears.
  Copy::registerForPreviewReady(std::dynamic_pointer_cast<Signal>(shared_from_this()));
  // Covers the picture before the preview controller hears of the appearance, so an old frame is
  // not left in view.
  showPreviewLoading();
  videoPreviewController()->viewWillAppear();
}

template <class Copy>
void VLRAReadyViewControllerBase<Copy>::viewDidAppear() {
  VLBaseViewController::viewDidAppear();
  videoPreviewController()->viewDidAppear();
}

// Leaves the router first, then takes the veil down, so the next appearance starts from an
// uncovered preview and adds the veil anew.
template <class Copy>
void VLRAReadyViewControllerBase<Copy>::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  Copy::unregisterFromPreviewReady(this);
  hidePreviewLoading();
  videoPreviewController()->viewWillDisappear();
}

template <class Copy>
void VLRAReadyViewControllerBase<Copy>::viewDidDisappear() {
  VLBaseViewController::viewDidDisappear();
  videoPreviewController()->viewDidDisappear();
}

// Subviews go in before layoutViews(), as a constraint between two views needs them in one
// hierarchy.
template <class Copy>
void VLRAReadyViewControllerBase<Copy>::setupUI() {
  auto root = view();
  root->addSubview(videoPreviewController()->view());
  root->addSubview(descriptionLabel());
  root->addSubview(applyButton());
  layoutViews();
}

template <class Copy>
void VLRAReadyViewControllerBase<Copy>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = view();
  auto preview = videoPreviewController()->view();
  vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
    // Height follows width: in a root 724 wide the preview is 724 - 2 * 42 = 640 wide and 640 *
    // 0.5625 = 360 high.
    make.height().equalTo(preview, Attribute::Width).multipliedBy(kPreviewAspect);
  });
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(preview, Attribute::Bottom).offset(kDescriptionGap);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
  });
  // Closes the vertical chain, so the content sets the root's height: with a 360 preview and a 20
  // high label it is 360 + 16 + 20 + 48 + 32 + 24 = 500.
  VLRAPinStepButton(applyButton(), descriptionLabel(), root, kApplyGap, kButtonInset, kButtonHeight);
}

template <class Copy>
const std::shared_ptr<typename Copy::Preview>& VLRAReadyViewControllerBase<Copy>::videoPreviewController() {
  if (!videoPreviewController_) videoPreviewController_ = std::make_shared<Preview>();
  return videoPreviewController_;
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLRAReadyViewControllerBase<Copy>::descriptionLabel() {
  if (!descriptionLabel_) {
    descriptionLabel_ = VLLabel::label();
    descriptionLabel_->setStringValue(localizedString(kDescriptionKey));
    descriptionLabel_->setFont(fontWithTypograph(kDescriptionTypograph, false));
    descriptionLabel_->setTextColor(StarlingColor::textStrongNeutral());
  }
  return descriptionLabel_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAReadyViewControllerBase<Copy>::applyButton() {
  if (!applyButton_) {
    // The handler takes the sender, so the button's action passes the clicked control on to it.
    applyButton_ = VLRAStepButton(this, kApplyColorStyle, kApplyKey, VLRAStepButtonLabel::Title,
                                  &VLRAReadyViewControllerBase::onApplyButtonClicked);
  }
  return applyButton_;
}

template <class Copy>
const std::shared_ptr<NSVisualEffectView>& VLRAReadyViewControllerBase<Copy>::previewOverlayView() {
  if (!previewOverlayView_) {
    previewOverlayView_ = VLRAMakePreviewVeil();
  }
  return previewOverlayView_;
}

template <class Copy>
const std::shared_ptr<NSProgressIndicator>& VLRAReadyViewControllerBase<Copy>::previewLoadingSpinner() {
  if (!previewLoadingSpinner_) {
    previewLoadingSpinner_ = VLRAMakeVeilSpinner();
  }
  return previewLoadingSpinner_;
}

template <class Copy>
void VLRAReadyViewControllerBase<Copy>::showPreviewLoading() {
  VL_CHECK_MAIN_THREAD();
  auto preview = videoPreviewController()->view();
  // The preview is given as its own parent, which puts the veil inside it, where it follows the
  // preview's size.
  VLRAShowPreviewVeil(preview, preview, previewOverlayView(), previewLoadingSpinner());
}

template <class Copy>
void VLRAReadyViewControllerBase<Copy>::hidePreviewLoading() {
  VL_CHECK_MAIN_THREAD();
  VLRAHidePreviewVeil(previewOverlayView(), previewLoadingSpinner());
}

// The delegate is held weakly, so a click after the flow has gone does nothing. The button stays
// enabled afterwards, and a second click reports again.
template <class Copy>
void VLRAReadyViewControllerBase<Copy>::onApplyButtonClicked(NSControl&) {
  VL_CHECK_MAIN_THREAD();
  auto delegate = delegate_.lock();
  if (delegate && delegate->respondsToReadyViewControllerDidSave()) delegate->readyViewControllerDidSave();
}
