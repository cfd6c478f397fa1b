/*
 * Builds the failure page and answers its button. Loading runs setupUI, which adds the three views
 * and then lays them out; the view accessors create each view on first use and return the same one
 * afterwards. A message comes in through showErrorWithTipString, and a click on Try again goes out
 * to the delegate, which is held weakly.
 */
#pragma once

// The creation-failed step's bodies, compiled once per copy in its .cpp.

#include "Avatar/Realistic/VLRACreationFailedViewControllerBase.h"
#include "Avatar/Realistic/VLRAStepButton.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"

template <class Copy>
void VLRACreationFailedViewControllerBase<Copy>::viewDidLoad() {
  VLBaseViewController::viewDidLoad();
  setupUI();
}

// The views go in before layoutViews, because its constraints tie them to the root and to each
// other. The plate is added first so that the message lies over it.
template <class Copy>
void VLRACreationFailedViewControllerBase<Copy>::setupUI() {
  auto root = view();
  root->addSubview(blackBackgroundView());
  root->addSubview(errorView());
  root->addSubview(tryAgainButton());
  layoutViews();
}

template <class Copy>
void VLRACreationFailedViewControllerBase<Copy>::layoutViews() {
  using Attribute = NSLayoutConstraint::Attribute;
  auto root = view();
  const auto& plate = blackBackgroundView();
  vl_makeConstraints(plate, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.left().equalTo(root).offset(kSideInset);
    make.right().equalTo(root).offset(-kSideInset);
    // The height follows the width: in a root 640 wide the plate is 640 - 84 = 556 wide and 556 *
    // 0.5625 = 312.75 high.
    make.height().equalTo(plate, Attribute::Width).multipliedBy(kPlateAspect);
  });
  // No width limit here: the message sizes itself.
  vl_makeConstraints(errorView(), [&](VLConstraintMaker& make) {
    // Offsets grow downwards, so the negative one puts the message above the plate's lower edge.
    make.bottom().equalTo(plate, Attribute::Bottom).offset(-kMessageBottomInset);
    make.centerX().equalTo(root);
  });
  VLRAPinStepButton(tryAgainButton(), plate, root, kButtonGap, kButtonInset, kButtonHeight);
}

template <class Copy>
const std::shared_ptr<VLBaseView>& VLRACreationFailedViewControllerBase<Copy>::blackBackgroundView() {
  if (!blackBackgroundView_) {
    blackBackgroundView_ = std::make_shared<VLBaseView>();
    blackBackgroundView_->setVlBackgroundColor(StarlingColor::colorWithTokenName(kPlateColorToken));
    blackBackgroundView_->setCornerRadius(kPlateCornerRadius);
  }
  return blackBackgroundView_;
}

template <class Copy>
const std::shared_ptr<typename Copy::Tip>& VLRACreationFailedViewControllerBase<Copy>::errorView() {
  if (!errorView_) errorView_ = Tip::initWithFrame();
  return errorView_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRACreationFailedViewControllerBase<Copy>::tryAgainButton() {
  if (!tryAgainButton_) {
    tryAgainButton_ = VLRAStepButton(this, kTryAgainColorStyle, kTryAgainKey, VLRAStepButtonLabel::None,
                                     &VLRACreationFailedViewControllerBase::onTryAgainButtonClicked);
  }
  return tryAgainButton_;
}

// Going through the accessor means a message can be set before the view has loaded.
template <class Copy>
void VLRACreationFailedViewControllerBase<Copy>::showErrorWithTipString(const std::optional<std::string>& tip) {
  VL_CHECK_MAIN_THREAD();
  if (!tip) return;
  errorView()->showWithTipString(tip, resourceSvgImage(kErrorIcon));
}

// The click does nothing when the delegate is gone or says it does not handle the call.
template <class Copy>
void VLRACreationFailedViewControllerBase<Copy>::onTryAgainButtonClicked(NSControl&) {
  VL_CHECK_MAIN_THREAD();
  auto delegate = delegate_.lock();
  if (delegate && delegate->respondsToCreationFailedViewControllerDidTryAgain())
    delegate->creationFailedViewControllerDidTryAgain();
}
