/*
 * Builds the frame of title, close button and progress bar, and swaps the step pages below it. A
 * step change goes through switchToStep, which takes the old page off, sets title and bar from the
 * kSteps table, and has showStep, showPage and placePage create, fill and lay out the new page.
 * Pages are made on first use and then reused. The flow passes its own appearing and disappearing
 * on to the current page, and between the two it is registered for events and keeps the backend's
 * create mode on.
 */
#pragma once

// The flow's frame, its steps and leaving the screen
// (VLRACreationFlowControllerBase.h).

#include <array>

#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLTextField.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

namespace vl_creation_flow {
// A step's title key, and the bar's stage and entry state (steps 1 to 6).
struct StepLook {
  const char* titleKey;
  std::int64_t stage;
  std::int64_t state;
};
// Marks a row that leaves the bar alone. switchToStep tests only the stage, so the state in such a
// row is not read.
inline constexpr std::int64_t kBarUnchanged = -1;
// The rows must stand in the order of the Step values, because switchToStep finds them by
// position. The last three change the title only, so the bar keeps what it showed before.
inline constexpr std::array<StepLook, 9> kSteps{{
    {"LN_Select_Avatar_Appearance_1034845", 0, 2},
    {"LN_RA_Provide_A_Photo_1107967", 1, 2},
    {"LN_RA_Provide_A_Photo_1107967", 1, 2},
    {"LN_RA_Provide_A_Photo_1107967", 1, 0},
    {"LN_RA_Match_Your_Likeness_1107967", 2, 2},
    {"LN_RA_Select_Avatar_Outfit_1107967", 3, 2},
    {"LN_RA_Creating_Custom_Avatar_1107967", kBarUnchanged, kBarUnchanged},
    {"LN_RA_Custom_Avatar_Preview_1107967", kBarUnchanged, kBarUnchanged},
    {"LN_RA_Creating_Custom_Avatar_1107967", kBarUnchanged, kBarUnchanged},
}};
// Stands in the label from its creation until the first switchToStep sets that step's own title.
inline constexpr const char* kFirstTitleKey = "LN_RA_Provide_A_Photo_1107967";
// The position here is the stage number used in kSteps: stage 2, for example, is the matching
// label.
inline constexpr std::array<const char*, 4> kStageKeys{"LN_RA_Appearance_1107967", "LN_RA_Photo_1107967",
                                                       "LN_RA_Matching_1107967", "LN_RA_Outfit_1107967"};
inline constexpr const char* kCloseImage = "Setting_Close";
inline constexpr const char* kCloseLabelKey = "Close";
}  // namespace vl_creation_flow

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::log(const char* selector, const std::string& message, int line) {
  VLRealisticAvatarLog(VLClassName<Self>, selector, message, line);
}

// The frame must be there before the first step, because placePage pins the page under the
// progress bar, which has to be in the root view by then.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::viewDidLoad() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewDidLoad();
  setupUI();
  switchToStep(VLRealisticAvatarCreationStepAppearance);
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::setupUI() {
  // The cast is not checked at run time, so the controller's root view must be a VLBaseView.
  auto root = std::static_pointer_cast<VLBaseView>(view());
  root->setVlBackgroundColor(StarlingColor::vlBackgroundColor());
  root->setCornerRadius(kCornerRadius);
  root->addSubview(titleLabel());
  root->addSubview(closeButton());
  root->addSubview(stepProgressIndicator());
  layoutViews();
}

// The root's bottom is not pinned here. placePage ties it to the current page, so the frame's
// height follows the page.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::layoutViews() {
  auto root = view();
  const auto& title = titleLabel();
  using Attribute = NSLayoutConstraint::Attribute;
  vl_makeConstraints(title, [&](VLConstraintMaker& make) {
    make.top().equalTo(root).offset(kMargin);
    make.leading().equalTo(root).offset(kMargin);
  });
  vl_makeConstraints(closeButton(), [&](VLConstraintMaker& make) {
    make.centerY().equalTo(title);
    make.trailing().equalTo(root).offset(-kMargin);
  });
  vl_makeConstraints(stepProgressIndicator(), [&](VLConstraintMaker& make) {
    make.top().equalTo(title, Attribute::Bottom).offset(kMargin);
    make.leading().equalTo(root).offset(kBarInset);
    make.trailing().equalTo(root).offset(-kBarInset);
    make.height().equalTo(kBarHeight);
  });
}

template <class Copy>
const std::shared_ptr<VLLabel>& VLRACreationFlowControllerBase<Copy>::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = VLLabel::label();
    titleLabel_->setTextColor(StarlingColor::vlPriTextColor());
    titleLabel_->setFont(fontWithTypograph(kTitleTypograph, false));
    titleLabel_->setStringValue(localizedString(vl_creation_flow::kFirstTitleKey));
  }
  return titleLabel_;
}

template <class Copy>
const std::shared_ptr<VLButton>& VLRACreationFlowControllerBase<Copy>::closeButton() {
  if (!closeButton_) {
    // The button holds the flow weakly: the flow owns it.
    std::weak_ptr<VLRACreationFlowControllerBase> weak = this->weakSelf(this);
    closeButton_ = VLButton::vl_buttonWithImage(resourceSvgImage(vl_creation_flow::kCloseImage), [weak](NSControl&) {
      if (auto flow = weak.lock()) flow->onCloseButtonClicked();
    });
    closeButton_->setImagePosition(kImageOnly);
    closeButton_->setDrawImageOrigalSize(true);
    closeButton_->setAccessibilityLabel(localizedString(vl_creation_flow::kCloseLabelKey));
    // Escape closes the flow just as a click does.
    closeButton_->setKeyEquivalent(kEscapeKeyEquivalent);
  }
  return closeButton_;
}

template <class Copy>
const std::shared_ptr<PVLSteppedProgressIndicator>& VLRACreationFlowControllerBase<Copy>::stepProgressIndicator() {
  if (!stepProgressIndicator_) {
    std::vector<std::string> labels;
    // Labels are added in the order of kStageKeys, which is what lets setActiveIndex take a stage
    // number from kSteps.
    for (const char* key : vl_creation_flow::kStageKeys) labels.push_back(localizedString(key));
    stepProgressIndicator_ =
        PVLSteppedProgressIndicator::initWithLabels(std::move(labels), kBarOrientation, kStageAppearance);
    stepProgressIndicator_->setActiveIndexState(kStateInProgress);
    stepProgressIndicator_->setAccessibilityRole(unlocalized(""));
    // The bar only shows progress; moving between steps is left to the pages and their reports.
    stepProgressIndicator_->forbidInteractionInSubtree();
  }
  return stepProgressIndicator_;
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::switchToStep(Step step) {
  VL_CHECK_MAIN_THREAD();
  // Asking for the current step changes nothing, not even the photo turn, so callers can switch
  // first and then hand data to the page in either case.
  if (step == currentStep_) return;
  // A photo still being written loses its turn here; otherwise its late arrival could pull the
  // flow on to the verify step.
  ++photoWriteTurn_;
  // Pages get their appearance calls from here only while the flow itself is on screen. Before
  // that, the flow's own viewWillAppear and viewDidAppear pass them on.
  bool onScreen = this->hasAppeared();
  if (auto leaving = std::exchange(currentStepViewController_, nullptr)) {
    if (onScreen) leaving->viewWillDisappear();
    leaving->view()->removeFromSuperview();
    if (onScreen) leaving->viewDidDisappear();
  }
  // This constraint ties the root's bottom to the page that has just left, so it must be off
  // before placePage adds the one for the next page.
  if (viewBottomConstraint_) viewBottomConstraint_->setActive(false);
  viewBottomConstraint_.reset();
  currentStep_ = step;
  // A step outside this range gets no page. Title and bar stay as they are and
  // currentStepViewController_ stays null, which the appearance methods check for.
  if (step >= VLRealisticAvatarCreationStepAppearance && step <= VLRealisticAvatarCreationStepCreationFailed) {
    // Step values start at 1: the first step reads kSteps[0] and the ninth kSteps[8].
    const auto& look = vl_creation_flow::kSteps[step - 1];
    titleLabel()->setStringValue(localizedString(look.titleKey));
    const auto& bar = stepProgressIndicator();
    bar->setHidden(false);
    if (look.stage != vl_creation_flow::kBarUnchanged) {
      bar->setActiveIndex(look.stage);
      bar->setActiveIndexState(look.state);
    }
    showStep(step);
  }
  moveInitialFocusToCloseButton();
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::showStep(Step step) {
  // There is no default case, so compilers that warn about unhandled enum values point here when a
  // step is added.
  switch (step) {
    case VLRealisticAvatarCreationStepAppearance:
      showPage(chooseAvatar_);
      return;
    case VLRealisticAvatarCreationStepUploadPhoto:
      showPage(uploadPhotoPage_);
      return;
    case VLRealisticAvatarCreationStepPhotoError:
      showPage(photoError_);
      return;
    case VLRealisticAvatarCreationStepPhotoPreview:
      showPage(photoPreview_);
      return;
    case VLRealisticAvatarCreationStepVerify:
      showPage(verify_);
      return;
    case VLRealisticAvatarCreationStepChooseOutfit:
      showPage(outfit_);
      return;
    case VLRealisticAvatarCreationStepGenerating:
      showPage(generating_);
      return;
    case VLRealisticAvatarCreationStepReady:
      showPage(ready_);
      return;
    case VLRealisticAvatarCreationStepCreationFailed:
      showPage(failed_);
      return;
    case VLRealisticAvatarCreationStepNone:
      return;
  }
}

// Creates the page on its first visit and makes the flow its delegate then. Later visits show the
// same object again, so it needs no second setup.
template <class Copy>
template <class Page>
void VLRACreationFlowControllerBase<Copy>::showPage(std::shared_ptr<Page>& page) {
  if (!page) {
    page = std::make_shared<Page>();
    // The generating page has no delegate.
    if constexpr (requires { typename Page::Delegate; }) {
      std::shared_ptr<typename Page::Delegate> self = this->strongSelf(this);
      page->setDelegate(self);
    }
  }
  // The photo and the style may have changed since the outfit page's last entry.
  if constexpr (std::is_same_v<Page, typename Copy::ChooseOutfit>) {
    // Both values are set before placePage, so the page has them when its view is requested there
    // and its appearance calls arrive.
    page->setUploadPhoto(uploadPhoto_);
    page->setAvatarStyle(avatarStyle_);
  }
  placePage(page);
}

// Expects the earlier page and its bottom constraint to be gone already, which switchToStep sees
// to. On screen, the page's two appearance calls enclose the adding and the layout.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::placePage(const std::shared_ptr<VLBaseViewController>& page) {
  currentStepViewController_ = page;
  auto root = view();
  auto pageView = page->view();
  bool onScreen = this->hasAppeared();
  if (onScreen) page->viewWillAppear();
  root->addSubview(pageView);
  using Attribute = NSLayoutConstraint::Attribute;
  vl_makeConstraints(pageView, [&](VLConstraintMaker& make) {
    make.left().equalTo(root);
    make.right().equalTo(root);
    make.top().equalTo(stepProgressIndicator(), Attribute::Bottom).offset(kPageTop);
  });
  // The root's bottom is the page's (an equality reads either way; the
  // layout evaluator solves the item it names first).
  NSLayoutConstraint bottom{pageView, Attribute::Bottom, NSLayoutConstraint::Relation::Equal, root, Attribute::Bottom};
  root->addConstraint(bottom);
  bottom.setActive(true);
  // Kept so that the next switchToStep can turn it off.
  viewBottomConstraint_ = bottom;
  if (onScreen) page->viewDidAppear();
}

// Sets the bar directly, because the rows of kSteps describe a stage as it is entered, not as it
// is completed.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::finishStage(std::int64_t stage) {
  const auto& bar = stepProgressIndicator();
  bar->setActiveIndex(stage);
  bar->setActiveIndexState(kStateDone);
}

// The work waits for a later turn of the main queue, when the step change is finished. The first
// call comes out of viewDidLoad, when the view may not be in a window yet; if there is still none
// when the block runs, the focus is left alone. The weak reference does not keep a closed flow
// alive.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::moveInitialFocusToCloseButton() {
  std::weak_ptr<VLRACreationFlowControllerBase> weak = this->weakSelf(this);
  dispatch_async(dispatch_get_main_queue(), [weak] {
    auto flow = weak.lock();
    if (!flow) return;
    const auto& button = flow->closeButton();
    auto window = button->window();
    if (!window) return;
    window->makeFirstResponder(button);
    // Tells assistive software that the focus has moved to the button.
    NSAccessibilityPostNotification(button, NSAccessibilityFocusedUIElementChangedNotification);
  });
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::onCloseButtonClicked() {
  VL_CHECK_MAIN_THREAD();
  closeWindow();
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::closeWindow() {
  // The close ends in the owner dropping the manager, which holds the flow.
  auto self = this->strongSelf(this);
  if (auto window = view()->window()) window->close();
}

// Sets up what viewWillDisappear takes down: the event registration and the backend's create mode.
// A page placed before the flow was on screen got no appearance call from placePage, so it gets it
// here.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::viewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillAppear();
  std::shared_ptr<EventProtocol> self = this->strongSelf(this);
  VLRouterCenter::shared().registerTartget<EventProtocol>(self);
  Copy::backend().enablePhotoAvatarCreateMode(true);
  if (currentStepViewController_) currentStepViewController_->viewWillAppear();
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::viewDidAppear() {
  VLBaseViewController::viewDidAppear();
  if (currentStepViewController_) currentStepViewController_->viewDidAppear();
}

// Undoes viewWillAppear and drops the flow's photo file. The current page is told last, after the
// flow's own cleanup.
template <class Copy>
void VLRACreationFlowControllerBase<Copy>::viewWillDisappear() {
  VL_CHECK_MAIN_THREAD();
  VLBaseViewController::viewWillDisappear();
  VLRouterCenter::shared().unregisterTartget<EventProtocol>(this);
  Copy::backend().enablePhotoAvatarCreateMode(false);
  // The two lines cover both states of a photo: a write still running loses its turn and deletes
  // its own file, and a file already recorded is removed by cleanupSavedImage.
  ++photoWriteTurn_;
  cleanupSavedImage();
  // Past the first step the camera previews of the process start again.
  if (currentStep_ != VLRealisticAvatarCreationStepAppearance) {
    // The stop is posted before the start, so that the pair acts as a restart.
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.stopPreview(); });
    VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
        [](VLVideoEventProtocol& t) { t.startPreview(); });
  }
  if (currentStepViewController_) currentStepViewController_->viewWillDisappear();
}

template <class Copy>
void VLRACreationFlowControllerBase<Copy>::viewDidDisappear() {
  VLBaseViewController::viewDidDisappear();
  if (currentStepViewController_) currentStepViewController_->viewDidDisappear();
}
