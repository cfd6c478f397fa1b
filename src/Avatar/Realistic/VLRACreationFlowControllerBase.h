#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"
#include "AppKit/NSLayoutConstraint.h"
#include "Avatar/Realistic/VLRealisticAvatarCreationStep.h"
#include "Avatar/Realistic/VLRealisticAvatarStyle.h"
#include "Avatar/VLRealisticAvatarBackend.h"
#include "Foundation/VLClassName.h"
#include "Starling/PVLSteppedProgressIndicator.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// The realistic-avatar wizard of either process: a title, a close button
// (Escape too), a four-stage bar and one step page under them. Pages only
// report what the user decided; the flow alone changes steps. It writes the
// photo to a file for the upload (on a worker), asks for the generation,
// takes the service's result and applies the new avatar. The copy pack
// names its backend, pages and their delegates, the flow's delegate, the
// event protocol and its avatar id, the effects manager's and avatar
// manager's calls, and what the copies do differently (the retry rule,
// outfit Back). The pages are made on first entry and kept; their views are
// placed in the root view, and they hear their appearance steps with the
// flow's.
// Main thread only.
template <class Copy>
class VLRACreationFlowControllerBase : public VLBaseViewController,
                                       public Copy::ChooseAvatarDelegate,
                                       public Copy::UploadPhotoDelegate,
                                       public Copy::PhotoErrorDelegate,
                                       public Copy::PhotoPreviewDelegate,
                                       public Copy::VerifyIdentityDelegate,
                                       public Copy::ChooseOutfitDelegate,
                                       public Copy::CreationFailedDelegate,
                                       public Copy::ReadyDelegate,
                                       public Copy::Events {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::Flow;
  using Delegate = typename Copy::FlowDelegate;
  using EventProtocol = typename Copy::Events;
  using HostAvatarId = typename Copy::AvatarId;
  using OutfitModel = typename Copy::OutfitModel;
  using Step = VLRealisticAvatarCreationStep;

  static constexpr double kCornerRadius = 12;
  static constexpr int kTitleTypograph = 2;
  static constexpr double kMargin = 24;
  static constexpr double kBarInset = 42;
  static constexpr double kBarHeight = 48;
  static constexpr double kPageTop = 16;
  static constexpr double kMaxLongSide = 1280;
  static constexpr long kBarOrientation = 0;
  static constexpr std::int64_t kStageAppearance = 0;
  static constexpr std::int64_t kStagePhoto = 1;
  static constexpr std::int64_t kStageMatching = 2;
  static constexpr std::int64_t kStageOutfit = 3;
  // The kit's stage states.
  static constexpr std::int64_t kStateDone = 0;
  static constexpr std::int64_t kStateInProgress = 2;
  static constexpr std::uint32_t kResultSuccess = 1;
  static constexpr int kImageOnly = 1;
  static constexpr const char* kEscapeKeyEquivalent = "\x1B";
  static constexpr const char* kFailedTipKey = "LN_RA_Creation_Failed_1107967";
  static constexpr const char* kContinueSelector = "photoPreviewViewControllerDidContinue:";

  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  // Test control: the user picks the cartoon avatar on step 1.
  void selectCartoonForTesting() { chooseAvatarViewControllerDidSelectCartoon(); }

  // What the flow shows and holds.
  Step currentStep() const { return currentStep_; }
  const std::shared_ptr<VLBaseViewController>& currentStepViewController() const { return currentStepViewController_; }
  std::int64_t avatarStyle() const { return avatarStyle_; }
  const std::shared_ptr<NSImage>& uploadPhoto() const { return uploadPhoto_; }
  const std::optional<std::string>& savedImagePath() const { return savedImagePath_; }
  const std::shared_ptr<OutfitModel>& selectedOutfitModel() const { return selectedOutfitModel_; }
  const VLRAAvatarId& generatedAvatarId() const { return generatedAvatarId_; }
  Step failedFromStep() const { return failedFromStep_; }
  const std::optional<NSLayoutConstraint>& viewBottomConstraint() const { return viewBottomConstraint_; }
  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLButton>& closeButton();
  const std::shared_ptr<PVLSteppedProgressIndicator>& stepProgressIndicator();
  // The pages, nil until their step is first entered.
  const std::shared_ptr<typename Copy::ChooseAvatar>& chooseAvatarViewController() const { return chooseAvatar_; }
  const std::shared_ptr<typename Copy::UploadPhoto>& uploadPhotoViewController() const { return uploadPhotoPage_; }
  const std::shared_ptr<typename Copy::PhotoError>& photoErrorViewController() const { return photoError_; }
  const std::shared_ptr<typename Copy::PhotoPreview>& photoPreviewViewController() const { return photoPreview_; }
  const std::shared_ptr<typename Copy::VerifyIdentity>& verifyIdentityViewController() const { return verify_; }
  const std::shared_ptr<typename Copy::ChooseOutfit>& chooseOutfitViewController() const { return outfit_; }
  const std::shared_ptr<typename Copy::Generating>& generatingViewController() const { return generating_; }
  const std::shared_ptr<typename Copy::Ready>& readyViewController() const { return ready_; }
  const std::shared_ptr<typename Copy::CreationFailed>& creationFailedViewController() const { return failed_; }

  // Every step change goes through here. The root view is the kit's VLBaseView.
  void switchToStep(Step step);
  // The close button's action: closes the window the flow is in.
  void onCloseButtonClicked();

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void viewDidDisappear() override;

  // Step 1.
  void chooseAvatarViewControllerDidSelectRealistic() override { chooseStyle(VLRealisticAvatarStyleRealistic); }
  void chooseAvatarViewControllerDidSelectStylized() override { chooseStyle(VLRealisticAvatarStyleStylized); }
  void chooseAvatarViewControllerDidSelectCartoon() override;
  // Step 2.
  void uploadPhotoViewControllerDidTakePhoto(std::shared_ptr<NSImage> image) override;
  void uploadPhotoViewControllerDidUploadPhoto(std::shared_ptr<NSImage> image) override;
  void uploadPhotoViewControllerDidVerifyPhotoFailed(std::shared_ptr<NSImage> image, std::string errorString) override;
  // Step 3.
  void photoErrorViewControllerDidTryAgain() override { switchToStep(VLRealisticAvatarCreationStepUploadPhoto); }
  // Step 4.
  void photoPreviewViewControllerDidBack() override { switchToStep(VLRealisticAvatarCreationStepUploadPhoto); }
  void photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) override;
  // Step 5.
  void verifyIdentityViewControllerDidBack() override { switchToStep(VLRealisticAvatarCreationStepUploadPhoto); }
  void verifyIdentityViewControllerDidVerificationComplete() override { finishStage(kStageMatching); }
  void verifyIdentityViewControllerDidContinue(std::shared_ptr<NSBitmapImageRep> bitmap) override;
  // Step 6.
  void chooseOutfitViewControllerDidConfirmWithOutfitModel(std::shared_ptr<OutfitModel> outfitModel) override;
  void chooseOutfitViewControllerDidBack() override;
  // Step 9.
  void creationFailedViewControllerDidTryAgain() override;
  // Step 8: Apply.
  void readyViewControllerDidSave() override;

  // The service's result, on whichever thread it came; handled on the main one.
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const HostAvatarId& avatarID) override;

 private:
  void setupUI();
  void layoutViews();
  void chooseStyle(std::int64_t style);
  void finishStage(std::int64_t stage);
  // Makes the step's page on first entry and puts its view in place.
  template <class Page>
  void showPage(std::shared_ptr<Page>& page);
  void showStep(Step step);
  void placePage(const std::shared_ptr<VLBaseViewController>& page);
  void generateAvatar();
  void failGeneration();
  void handleGenerationResult(std::uint32_t result, VLRAAvatarId avatarID);
  // Continue's second half, on the main queue once the photo's file is written.
  void photoWritten(std::shared_ptr<NSImage> image, const std::string& path);
  void cleanupSavedImage();
  void moveInitialFocusToCloseButton();
  void closeWindow();
  void log(const char* selector, const std::string& message, int line);

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<VLButton> closeButton_;
  std::shared_ptr<PVLSteppedProgressIndicator> stepProgressIndicator_;
  std::shared_ptr<typename Copy::ChooseAvatar> chooseAvatar_;
  std::shared_ptr<typename Copy::UploadPhoto> uploadPhotoPage_;
  std::shared_ptr<typename Copy::PhotoError> photoError_;
  std::shared_ptr<typename Copy::PhotoPreview> photoPreview_;
  std::shared_ptr<typename Copy::VerifyIdentity> verify_;
  std::shared_ptr<typename Copy::ChooseOutfit> outfit_;
  std::shared_ptr<typename Copy::Generating> generating_;
  std::shared_ptr<typename Copy::Ready> ready_;
  std::shared_ptr<typename Copy::CreationFailed> failed_;
  Step currentStep_ = VLRealisticAvatarCreationStepNone;
  std::shared_ptr<VLBaseViewController> currentStepViewController_;
  std::optional<NSLayoutConstraint> viewBottomConstraint_;
  std::int64_t avatarStyle_ = VLRealisticAvatarStyleRealistic;
  std::shared_ptr<NSImage> uploadPhoto_;
  std::optional<std::string> savedImagePath_;
  // Counts Continues, step changes and disappearances: a photo written for
  // an older count is not used.
  std::uint64_t photoWriteTurn_ = 0;
  std::shared_ptr<OutfitModel> selectedOutfitModel_;
  VLRAAvatarId generatedAvatarId_{-1, -1};
  Step failedFromStep_ = VLRealisticAvatarCreationStepNone;
};

#include "Avatar/Realistic/VLRACreationFlowControllerBase+Photo.h"
#include "Avatar/Realistic/VLRACreationFlowControllerBase+Steps.h"
