/*
 * Builds the page's views, lays them out and switches the buttons as the check moves on. Each
 * getter makes its view on first use and keeps it, so setup, layout and the check code can ask in
 * any order and get the same object. viewDidLoad runs setupUI, which adds the views to the root
 * and then ties them together in layoutViews. After that, updateUIWithStatus picks a row of a
 * fixed table for each status, while getTipStringWithMode supplies the instruction for a movement.
 */
#pragma once

// The likeness-check step's views, their layout and the button table;
// included at the end of VLRAVerifyIdentityViewControllerBase.h.

#include "Avatar/Realistic/VLRAStepButton.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  setupUI();
}

// Back to front: Start and the tip lie over the camera picture.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::setupUI() {
  auto root = this->view();
  root->addSubview(videoPreviewController()->view());
  root->addSubview(startButton());
  root->addSubview(descriptionLabel());
  root->addSubview(backButton());
  root->addSubview(continueButton());
  root->addSubview(tryAgainButton());
  root->addSubview(tipView());
  // Comes last because the constraints relate sibling views to each other and to the root, and
  // Auto Layout needs a common ancestor for that.
  layoutViews();
}

// The vertical chain runs from the root's top through the camera, the description and Continue to
// the root's bottom, so it fixes the page's height once the width is known. Breaking one link
// leaves the height open.
template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::layoutViews() {
  using Attribute = VLConstraintMaker::Attribute;
  auto root = this->view();
  auto camera = videoPreviewController()->view();
  vl_makeConstraints(camera, [&](VLConstraintMaker& make) {
    make.top().equalTo(root);
    make.leading().equalTo(root).offset(kCameraInset);
    make.trailing().equalTo(root).offset(-kCameraInset);
    // The height follows the camera view's own width, so the picture keeps its shape when the page
    // is resized. With an aspect of 0.5625, a width of 640 would give 360.
    make.height().equalTo(camera, Attribute::Width).multipliedBy(kCameraAspect);
  });
  vl_makeConstraints(startButton(), [&](VLConstraintMaker& make) {
    make.centerX().equalTo(camera);
    make.bottom().equalTo(camera).offset(-kStartBottomInset);
  });
  vl_makeConstraints(descriptionLabel(), [&](VLConstraintMaker& make) {
    make.top().equalTo(camera, Attribute::Bottom).offset(kDescriptionGap);
    make.left().equalTo(camera);
    make.right().equalTo(camera);
  });
  // Continue anchors the button row: Back and Try again take their vertical place from it, and its
  // bottom closes the chain. Its constraints therefore matter even while it is hidden.
  vl_makeConstraints(continueButton(), [&](VLConstraintMaker& make) {
    make.top().equalTo(descriptionLabel(), Attribute::Bottom).offset(kButtonsGap);
    make.right().equalTo(root).offset(-kEdgeInset);
    make.height().equalTo(kButtonHeight);
    make.bottom().equalTo(root).offset(-kEdgeInset);
  });
  vl_makeConstraints(backButton(), [&](VLConstraintMaker& make) {
    make.centerY().equalTo(continueButton());
    make.right().equalTo(continueButton(), Attribute::Left).offset(-kButtonSpacing);
    make.height().equalTo(kButtonHeight);
  });
  // Takes the same corner as Continue. They do not collide, since no row of the status table shows
  // both.
  vl_makeConstraints(tryAgainButton(), [&](VLConstraintMaker& make) {
    make.centerY().equalTo(continueButton());
    make.right().equalTo(root).offset(-kEdgeInset);
    make.height().equalTo(kButtonHeight);
  });
  vl_makeConstraints(tipView(), [&](VLConstraintMaker& make) {
    make.centerX().equalTo(root);
    // An upper bound, not a fixed width: a short tip can stay narrow, and a long one stops
    // kTipSideRoom short of the camera's width. Being centred, it leaves half of that room on each
    // side.
    make.width().lessThanOrEqualTo(camera, Attribute::Width).offset(-kTipSideRoom);
    make.bottom().equalTo(camera).offset(-kTipBottomInset);
  });
}

template <class Copy>
const std::shared_ptr<typename Copy::Preview>& VLRAVerifyIdentityViewControllerBase<Copy>::videoPreviewController() {
  // The appearance methods use this getter too, so the preview they notify is the one whose view
  // was added to the page.
  if (!videoPreviewController_) videoPreviewController_ = std::make_shared<Preview>();
  return videoPreviewController_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAVerifyIdentityViewControllerBase<Copy>::startButton() {
  if (!startButton_) {
    startButton_ = VLRAStepButton(this, kPrimaryColorStyle, kStartTitle, VLRAStepButtonLabel::Title,
                                  &VLRAVerifyIdentityViewControllerBase::onStartButtonClicked);
  }
  return startButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAVerifyIdentityViewControllerBase<Copy>::backButton() {
  if (!backButton_) {
    backButton_ = VLRAStepButton(this, kSecondaryColorStyle, kBackTitle, VLRAStepButtonLabel::Title,
                                 &VLRAVerifyIdentityViewControllerBase::onBackButtonClicked);
  }
  return backButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAVerifyIdentityViewControllerBase<Copy>::continueButton() {
  if (!continueButton_) {
    continueButton_ = VLRAStepButton(this, kPrimaryColorStyle, kContinueTitle, VLRAStepButtonLabel::Title,
                                     &VLRAVerifyIdentityViewControllerBase::onContinueButtonClicked);
    // Disabled from the start, so the user cannot go on before a check has passed; the success row
    // is the one that enables it.
    continueButton_->setEnabled(false);
  }
  return continueButton_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRAVerifyIdentityViewControllerBase<Copy>::tryAgainButton() {
  if (!tryAgainButton_) {
    tryAgainButton_ = VLRAStepButton(this, kPrimaryColorStyle, kTryAgainTitle, VLRAStepButtonLabel::None,
                                     &VLRAVerifyIdentityViewControllerBase::onTryAgainButtonClicked);
  }
  return tryAgainButton_;
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLRAVerifyIdentityViewControllerBase<Copy>::descriptionLabel() {
  if (!descriptionLabel_) {
    descriptionLabel_ = VLLabel::label();
    descriptionLabel_->setTextColor(StarlingColor::colorWithTokenName(kDescriptionColor));
    descriptionLabel_->setFont(fontWithTypograph(kDescriptionTypograph, false));
    descriptionLabel_->setStringValue(localizedString(kDescription));
  }
  return descriptionLabel_;
}

template <class Copy>
const std::shared_ptr<typename Copy::Tip>& VLRAVerifyIdentityViewControllerBase<Copy>::tipView() {
  if (!tipView_) {
    tipView_ = Tip::initWithFrame();
    tipView_->setAccessibilityRole(unlocalized(""));
    // Hidden at creation, in agreement with the start status, which hides it again on each return
    // to that page.
    tipView_->setHidden(true);
  }
  return tipView_;
}

template <class Copy>
void VLRAVerifyIdentityViewControllerBase<Copy>::updateUIWithStatus(std::int64_t status) {
  VL_CHECK_MAIN_THREAD();
  struct Row {
    bool start, back, continueShown, continueEnabled, tryAgain;
  };
  // Rows are indexed by the status value itself, so their order must match the constants. A new
  // status needs a row at its own index and a wider range test below. In the verifying row
  // Continue is visible but disabled, so it shows what comes next without being usable; the
  // failure row leaves Try again alone.
  static constexpr Row kRows[] = {
      {true, true, true, false, false},    // start
      {false, true, true, false, false},   // verifying
      {false, true, true, true, false},    // success
      {false, false, false, false, true},  // failure
  };
  // Keeps the index inside the table. An unknown status changes neither the buttons nor
  // pageStatus_.
  if (status < kStatusStart || status > kStatusFailure) return;
  const Row& row = kRows[status];
  startButton()->setHidden(!row.start);
  backButton()->setHidden(!row.back);
  continueButton()->setHidden(!row.continueShown);
  continueButton()->setEnabled(row.continueEnabled);
  tryAgainButton()->setHidden(!row.tryAgain);
  // Only the start hides the tip; the others keep what it shows.
  if (status == kStatusStart) tipView()->setHidden(true);
  pageStatus_ = status;
}

template <class Copy>
std::optional<std::string> VLRAVerifyIdentityViewControllerBase<Copy>::getTipStringWithMode(std::int32_t mode) {
  switch (mode) {
    case kBlink:
      return localizedString("LN_RA_Verify_Blink_1034845");
    case kOpenMouth:
      return localizedString("LN_RA_Verify_Open_mouth_1034845");
    case kTurnLeft:
      return localizedString("LN_RA_Verify_Turn_left_1034845");
    case kTurnRight:
      return localizedString("LN_RA_Verify_Turn_right_1034845");
    case kNod:
      return localizedString("LN_RA_Verify_Nod_head_1034845");
    // Also the answer for kNoMovement. askMovement then skips the tip update, so the tip keeps
    // what it had.
    default:
      return std::nullopt;
  }
}
