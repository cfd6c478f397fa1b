#pragma once

// The ready step's bodies, compiled once per copy in its .cpp.

#include "AppKit/NSAppearance.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase.h"
#include "Avatar/Realistic/VLRAPreviewVeil.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

// Headless, a controller hears its appearance from whoever places its
// view: the page places the preview's.
template <class Traits>
void VLRAReadyViewControllerBase<Traits>::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  Traits::registerForPreviewReady(std::dynamic_pointer_cast<Signal>(shared_from_this()));
  showPreviewLoading();
  videoPreviewController()->viewWillAppear();
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::viewDidAppear() {
  VLBaseViewController::viewDidAppear();
  videoPreviewController()->viewDidAppear();
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  Traits::unregisterFromPreviewReady(this);
  hidePreviewLoading();
  videoPreviewController()->viewWillDisappear();
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::viewDidDisappear() {
  VLBaseViewController::viewDidDisappear();
  videoPreviewController()->viewDidDisappear();
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::setupUI() {
  auto root = view();
  root->addSubview(videoPreviewController()->view());
  root->addSubview(descriptionLabel());
  root->addSubview(applyButton());
  layoutViews();
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = view();
  auto preview = videoPreviewController()->view();
  vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
    make.height().equalTo(preview, Attribute::Width).multipliedBy(kPreviewAspect);
  });
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(preview, Attribute::Bottom).offset(kDescriptionGap);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
  });
  VLRAPinStepButton(applyButton(), descriptionLabel(), root, kApplyGap, kButtonInset, kButtonHeight);
}

template <class Traits>
const std::shared_ptr<typename Traits::Preview>& VLRAReadyViewControllerBase<Traits>::videoPreviewController() {
  if (!videoPreviewController_) videoPreviewController_ = std::make_shared<Preview>();
  return videoPreviewController_;
}

template <class Traits>
const std::shared_ptr<VLLabel>& VLRAReadyViewControllerBase<Traits>::descriptionLabel() {
  if (!descriptionLabel_) {
    descriptionLabel_ = VLLabel::label();
    descriptionLabel_->setStringValue(localizedString(kDescriptionKey));
    descriptionLabel_->setFont(fontWithTypograph(kDescriptionTypograph, false));
    descriptionLabel_->setTextColor(StarlingColor::textStrongNeutral());
  }
  return descriptionLabel_;
}

template <class Traits>
const std::shared_ptr<VLButton>& VLRAReadyViewControllerBase<Traits>::applyButton() {
  if (!applyButton_) {
    applyButton_ = VLRAStepButton(this, kApplyColorStyle, kApplyKey, VLRAStepButtonLabel::Title,
                                  &VLRAReadyViewControllerBase::onApplyButtonClicked);
  }
  return applyButton_;
}

template <class Traits>
const std::shared_ptr<NSVisualEffectView>& VLRAReadyViewControllerBase<Traits>::previewOverlayView() {
  if (!previewOverlayView_) {
    previewOverlayView_ = VLRAMakePreviewVeil();
  }
  return previewOverlayView_;
}

template <class Traits>
const std::shared_ptr<NSProgressIndicator>& VLRAReadyViewControllerBase<Traits>::previewLoadingSpinner() {
  if (!previewLoadingSpinner_) {
    previewLoadingSpinner_ = VLRAMakeVeilSpinner();
  }
  return previewLoadingSpinner_;
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::showPreviewLoading() {
  VL_CHECK_MAIN_THREAD();
  auto preview = videoPreviewController()->view();
  VLRAShowPreviewVeil(preview, preview, previewOverlayView(), previewLoadingSpinner());
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::hidePreviewLoading() {
  VL_CHECK_MAIN_THREAD();
  VLRAHidePreviewVeil(previewOverlayView(), previewLoadingSpinner());
}

template <class Traits>
void VLRAReadyViewControllerBase<Traits>::onApplyButtonClicked(NSControl&) {
  VL_CHECK_MAIN_THREAD();
  auto delegate = delegate_.lock();
  if (delegate && delegate->respondsToReadyViewControllerDidSave()) delegate->readyViewControllerDidSave();
}
