#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSAccessibilityNotification.h"
#include "CreationFlowFixture.h"
#include "Starling/VLConstraintMaker.h"

namespace {

template <class Copy>
using CreationFlowStepsTest = CreationFlowTest<Copy>;
TYPED_TEST_SUITE(CreationFlowStepsTest, FlowCopies);

TYPED_TEST(CreationFlowStepsTest, TheFrameIsBuiltOnceAndShowsStepOne) {
  auto& flow = this->flow();
  auto root = std::dynamic_pointer_cast<VLBaseView>(flow.view());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->cornerRadius(), 12);
  EXPECT_EQ(root->vlBackgroundColor(), StarlingColor::vlBackgroundColor());
  ASSERT_GE(root->subviews().size(), 4u);
  EXPECT_EQ(root->subviews()[0], flow.titleLabel());
  EXPECT_EQ(root->subviews()[1], flow.closeButton());
  EXPECT_EQ(root->subviews()[2], flow.stepProgressIndicator());
  EXPECT_EQ(flow.titleLabel()->textColor(), StarlingColor::vlPriTextColor());
  EXPECT_EQ(flow.titleLabel()->font(), fontWithTypograph(2, false));

  const auto& close = flow.closeButton();
  EXPECT_EQ(close->image()->name(), "Setting_Close");
  EXPECT_EQ(close->imagePosition(), 1);
  EXPECT_TRUE(close->drawImageOrigalSize());
  EXPECT_EQ(close->accessibilityLabel(), localizedString("Close"));
  EXPECT_EQ(close->keyEquivalent(), "\x1B");

  const auto& bar = flow.stepProgressIndicator();
  EXPECT_EQ(bar->labels(), (std::vector<std::string>{
                               localizedString("LN_RA_Appearance_1107967"), localizedString("LN_RA_Photo_1107967"),
                               localizedString("LN_RA_Matching_1107967"), localizedString("LN_RA_Outfit_1107967")}));
  EXPECT_EQ(bar->orientation(), 0);
  EXPECT_EQ(bar->accessibilityRole(), "");
  EXPECT_TRUE(bar->isInteractionForbidden());

  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepAppearance);
  EXPECT_EQ(flow.titleLabel()->stringValue(), this->titleOf(VLRealisticAvatarCreationStepAppearance));
  EXPECT_EQ(bar->activeIndex(), 0);
  EXPECT_EQ(bar->activeIndexState(), 2);
  EXPECT_EQ(flow.currentStepViewController(), flow.chooseAvatarViewController());
  EXPECT_EQ(flow.generatedAvatarId().type, -1);
  EXPECT_EQ(flow.generatedAvatarId().index, -1);
  EXPECT_EQ(flow.failedFromStep(), VLRealisticAvatarCreationStepNone);
}

// The title, the close button, the bar and the page, laid out in the root,
// whose bottom is the page's: here the window holds the root's height.
TYPED_TEST(CreationFlowStepsTest, TheRootTakesThePagesHeightUnderTheBar) {
  auto& flow = this->flow();
  auto root = flow.view();
  auto page = flow.currentStepViewController()->view();
  std::vector<NSLayoutConstraint> open;
  vl_layoutConstraints(root, &open);
  EXPECT_TRUE(open.empty());
  auto title = flow.titleLabel()->frame(), close = flow.closeButton()->frame(),
       bar = flow.stepProgressIndicator()->frame(), shown = page->frame();
  EXPECT_EQ(title.origin.x, 24);
  EXPECT_EQ(title.origin.y, 24);
  EXPECT_DOUBLE_EQ(close.maxX(), 684 - 24);
  EXPECT_DOUBLE_EQ(close.origin.y + close.size.height / 2, title.origin.y + title.size.height / 2);
  EXPECT_EQ(bar.origin.x, 42);
  EXPECT_DOUBLE_EQ(bar.size.width, 684 - 84);
  EXPECT_EQ(bar.size.height, 48);
  EXPECT_DOUBLE_EQ(bar.origin.y, title.maxY() + 24);
  EXPECT_EQ(shown.origin.x, 0);
  EXPECT_EQ(shown.size.width, 684);
  EXPECT_DOUBLE_EQ(shown.origin.y, bar.maxY() + 16);
  EXPECT_DOUBLE_EQ(root->frame().size.height, shown.maxY());
  ASSERT_TRUE(flow.viewBottomConstraint());
  EXPECT_TRUE(flow.viewBottomConstraint()->isActive());
}

// Each report leads where the table says, and the step's title and bar follow.
TYPED_TEST(CreationFlowStepsTest, EveryReportLeadsToItsStepWithItsTitleAndBar) {
  auto& flow = this->flow();
  auto image = this->photo(40, 30);
  auto bitmap = vlBitmapImageRep(*image);
  struct Row {
    const char* report;
    std::function<void()> act;
    VLRealisticAvatarCreationStep step;
    std::int64_t stage;
    std::int64_t state;
  };
  const std::vector<Row> rows = {
      {"realistic", [&] { flow.chooseAvatarViewControllerDidSelectRealistic(); },
       VLRealisticAvatarCreationStepUploadPhoto, 1, 2},
      {"face check failed", [&] { flow.uploadPhotoViewControllerDidVerifyPhotoFailed(nullptr, "No face"); },
       VLRealisticAvatarCreationStepPhotoError, 1, 2},
      {"try again", [&] { flow.photoErrorViewControllerDidTryAgain(); }, VLRealisticAvatarCreationStepUploadPhoto, 1,
       2},
      {"uploaded", [&] { flow.uploadPhotoViewControllerDidUploadPhoto(image); },
       VLRealisticAvatarCreationStepPhotoPreview, 1, 0},
      {"back", [&] { flow.photoPreviewViewControllerDidBack(); }, VLRealisticAvatarCreationStepUploadPhoto, 1, 2},
      {"taken", [&] { flow.uploadPhotoViewControllerDidTakePhoto(image); }, VLRealisticAvatarCreationStepPhotoPreview,
       1, 0},
      {"continue", [&] { this->continueWith(image); }, VLRealisticAvatarCreationStepVerify, 2, 2},
      {"likeness back", [&] { flow.verifyIdentityViewControllerDidBack(); }, VLRealisticAvatarCreationStepUploadPhoto,
       1, 2},
      {"taken again", [&] { flow.uploadPhotoViewControllerDidTakePhoto(image); },
       VLRealisticAvatarCreationStepPhotoPreview, 1, 0},
      {"continue again", [&] { this->continueWith(image); }, VLRealisticAvatarCreationStepVerify, 2, 2},
      {"check complete", [&] { flow.verifyIdentityViewControllerDidVerificationComplete(); },
       VLRealisticAvatarCreationStepVerify, 2, 0},
      {"likeness continue", [&] { flow.verifyIdentityViewControllerDidContinue(bitmap); },
       VLRealisticAvatarCreationStepChooseOutfit, 3, 2},
      {"outfit", [&] { flow.chooseOutfitViewControllerDidConfirmWithOutfitModel(TypeParam::Model::usePhotoModel()); },
       VLRealisticAvatarCreationStepGenerating, 3, 0},
      {"result 0",
       [&] {
         TypeParam::postResult(0, flow.generatedAvatarId(), false);
         this->env.runUntilIdle();
       },
       VLRealisticAvatarCreationStepCreationFailed, 3, 0},
      {"try again", [&] { flow.creationFailedViewControllerDidTryAgain(); }, VLRealisticAvatarCreationStepGenerating, 3,
       0},
      {"result 1",
       [&] {
         TypeParam::postResult(1, flow.generatedAvatarId(), false);
         this->env.runUntilIdle();
       },
       VLRealisticAvatarCreationStepReady, 3, 0},
  };
  const auto& bar = flow.stepProgressIndicator();
  for (const auto& row : rows) {
    bool moves = row.step != flow.currentStep();
    if (moves) bar->setHidden(true);
    row.act();
    EXPECT_EQ(flow.currentStep(), row.step) << row.report;
    EXPECT_EQ(flow.titleLabel()->stringValue(), this->titleOf(row.step)) << row.report;
    EXPECT_EQ(bar->activeIndex(), row.stage) << row.report;
    EXPECT_EQ(bar->activeIndexState(), row.state) << row.report;
    EXPECT_FALSE(bar->isHidden()) << row.report;
    ASSERT_NE(flow.currentStepViewController(), nullptr) << row.report;
    EXPECT_EQ(flow.currentStepViewController()->view()->superview(), flow.view()) << row.report;
  }
  EXPECT_EQ(flow.avatarStyle(), VLRealisticAvatarStyleRealistic);

  // Steps 7 to 9 leave the bar as it is, whatever it shows.
  bar->setActiveIndex(1);
  bar->setActiveIndexState(2);
  for (auto step : {VLRealisticAvatarCreationStepCreationFailed, VLRealisticAvatarCreationStepGenerating,
                    VLRealisticAvatarCreationStepReady}) {
    flow.switchToStep(step);
    EXPECT_EQ(bar->activeIndex(), 1) << step;
    EXPECT_EQ(bar->activeIndexState(), 2) << step;
  }
}

TYPED_TEST(CreationFlowStepsTest, EachPageIsMadeOnceWithTheFlowAsItsDelegate) {
  auto& flow = this->flow();
  this->toPhoto();
  auto photoPage = flow.uploadPhotoViewController();
  flow.uploadPhotoViewControllerDidVerifyPhotoFailed(nullptr, "No face");
  flow.photoErrorViewControllerDidTryAgain();
  EXPECT_EQ(flow.uploadPhotoViewController(), photoPage);
  flow.uploadPhotoViewControllerDidTakePhoto(this->photo(40, 30));
  flow.photoPreviewViewControllerDidBack();
  EXPECT_EQ(flow.uploadPhotoViewController(), photoPage);
  EXPECT_EQ(flow.currentStepViewController(), photoPage);
  // Only the page shown is in the root.
  EXPECT_EQ(flow.photoPreviewViewController()->view()->superview(), nullptr);
  EXPECT_EQ(flow.photoErrorViewController()->view()->superview(), nullptr);

  this->toGenerating();
  EXPECT_EQ(flow.uploadPhotoViewController(), photoPage);
  auto same = [&](auto& page) {
    auto delegate = page->delegate().lock();
    return delegate && dynamic_cast<void*>(delegate.get()) == dynamic_cast<void*>(&flow);
  };
  EXPECT_TRUE(same(flow.chooseAvatarViewController()));
  EXPECT_TRUE(same(flow.uploadPhotoViewController()));
  EXPECT_TRUE(same(flow.photoErrorViewController()));
  EXPECT_TRUE(same(flow.photoPreviewViewController()));
  EXPECT_TRUE(same(flow.verifyIdentityViewController()));
  EXPECT_TRUE(same(flow.chooseOutfitViewController()));
  EXPECT_NE(flow.generatingViewController(), nullptr);
  EXPECT_EQ(flow.readyViewController(), nullptr);
}

// A switch to the step shown changes nothing and leaves the keyboard where it is.
TYPED_TEST(CreationFlowStepsTest, TheSameStepChangesNothingAndDoesNotMoveFocus) {
  auto& flow = this->flow();
  auto window = this->holder->window;
  EXPECT_EQ(window->firstResponder(), flow.closeButton());
  ASSERT_FALSE(NSAccessibilityPostedNotificationsForTesting().empty());
  EXPECT_EQ(NSAccessibilityPostedNotificationsForTesting().back().element.lock(), flow.closeButton());
  EXPECT_EQ(NSAccessibilityPostedNotificationsForTesting().back().notification,
            NSAccessibilityFocusedUIElementChangedNotification);

  this->toPhoto();
  this->env.runUntilIdle();
  auto page = flow.currentStepViewController();
  auto other = std::make_shared<VLButton>();
  flow.view()->addSubview(other);
  window->makeFirstResponder(other);
  NSAccessibilityResetNotificationsForTesting();
  flow.stepProgressIndicator()->setActiveIndexState(0);
  flow.switchToStep(VLRealisticAvatarCreationStepUploadPhoto);
  this->env.runUntilIdle();
  EXPECT_EQ(flow.currentStepViewController(), page);
  EXPECT_EQ(flow.stepProgressIndicator()->activeIndexState(), 0);
  EXPECT_EQ(window->firstResponder(), other);
  EXPECT_TRUE(NSAccessibilityPostedNotificationsForTesting().empty());

  // A real switch gives the close button the keyboard, after the event.
  flow.photoErrorViewControllerDidTryAgain();
  flow.uploadPhotoViewControllerDidVerifyPhotoFailed(nullptr, "No face");
  EXPECT_EQ(window->firstResponder(), other);
  this->env.runUntilIdle();
  EXPECT_EQ(window->firstResponder(), flow.closeButton());
}

// A focus block still queued when the flow goes finds nothing to do.
TYPED_TEST(CreationFlowStepsTest, TheFocusBlockHoldsTheFlowWeakly) {
  std::weak_ptr<typename TypeParam::Flow> weak = this->holder->flow;
  this->toPhoto();
  NSAccessibilityResetNotificationsForTesting();
  this->holder->window->setDelegate(std::weak_ptr<NSWindowDelegate>());
  this->holder->flow->view()->removeFromSuperview();
  this->holder->flow.reset();
  EXPECT_TRUE(weak.expired());
  this->env.runUntilIdle();
  EXPECT_TRUE(NSAccessibilityPostedNotificationsForTesting().empty());
}

TYPED_TEST(CreationFlowStepsTest, TheStyleIsKeptAndTheCartoonGoesToADelegateThatAnswers) {
  auto& flow = this->flow();
  flow.chooseAvatarViewControllerDidSelectStylized();
  EXPECT_EQ(flow.avatarStyle(), VLRealisticAvatarStyleStylized);
  flow.switchToStep(VLRealisticAvatarCreationStepAppearance);
  flow.chooseAvatarViewControllerDidSelectRealistic();
  EXPECT_EQ(flow.avatarStyle(), VLRealisticAvatarStyleRealistic);

  flow.switchToStep(VLRealisticAvatarCreationStepAppearance);
  flow.chooseAvatarViewControllerDidSelectCartoon();
  flow.selectCartoonForTesting();
  EXPECT_EQ(this->holder->cartoon, 2);
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepAppearance);

  this->holder->answersCartoon = false;
  flow.chooseAvatarViewControllerDidSelectCartoon();
  EXPECT_EQ(this->holder->cartoon, 2);
  flow.setDelegate({});
  flow.chooseAvatarViewControllerDidSelectCartoon();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepAppearance);
}

// The rules the copies keep apart: Try again after a failure from another
// step, and the outfit page's Back, which no page sends.
TYPED_TEST(CreationFlowStepsTest, TheCopiesOwnRulesForRetryAndOutfitBack) {
  auto& flow = this->flow();
  this->toOutfit();
  flow.chooseOutfitViewControllerDidBack();
  auto outfitBack = TypeParam::kOutfitBackStep;
  EXPECT_EQ(flow.currentStep(),
            outfitBack == VLRealisticAvatarCreationStepNone ? VLRealisticAvatarCreationStepChooseOutfit : outfitBack);
  flow.switchToStep(VLRealisticAvatarCreationStepCreationFailed);
  ASSERT_EQ(flow.failedFromStep(), VLRealisticAvatarCreationStepNone);
  flow.creationFailedViewControllerDidTryAgain();
  auto retry = TypeParam::kRetryOtherStep;
  EXPECT_EQ(flow.currentStep(),
            retry == VLRealisticAvatarCreationStepNone ? VLRealisticAvatarCreationStepCreationFailed : retry);
  EXPECT_TRUE(this->requests(TypeParam::kGenerate).empty());
}

// The pages hear their appearance with the flow's while it is on screen.
TYPED_TEST(CreationFlowStepsTest, ThePageShownHearsTheFlowsAppearance) {
  auto& flow = this->flow();
  EXPECT_TRUE(flow.chooseAvatarViewController()->hasAppeared());
  this->toPhoto();
  EXPECT_FALSE(flow.chooseAvatarViewController()->hasAppeared());
  EXPECT_TRUE(flow.uploadPhotoViewController()->hasAppeared());
  flow.onCloseButtonClicked();
  EXPECT_FALSE(flow.uploadPhotoViewController()->hasAppeared());
}

}  // namespace
