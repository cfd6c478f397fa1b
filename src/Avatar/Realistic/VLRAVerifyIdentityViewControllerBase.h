#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"
#include "Avatar/Realistic/VLRAEventHook.h"
#include "Foundation/VLThreadCheck.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLWeakProxy.h"
#include "ps/PSTypes.h"

// Step 5 of the realistic-avatar flow, the likeness check: over the live
// camera the user presses Start and makes two movements drawn from five,
// one after the other, each within 8 s, with a 1 s pause after each pass;
// then the service is asked whether the photo failed moderation, and the
// step offers Continue or Try again. One implementation over the copy
// (Copy: VerifyIdentityDelegate, backend(), Events, Preview, Tip,
// kLogsTimeout).
//
// Each Start and Try again begins an attempt with a number; a failure, a
// refusal, the end of the check and leaving the step end it. The pause's
// continuation carries the number and acts only while its attempt runs, so
// a failure during the pause is never followed by the next movement or by
// success, and a second pass in one pause does not run a second
// continuation (the one pending is replaced).
//
// Main thread only: the service's and the relay's events are handed to the
// main thread before they touch anything.
template <class Copy>
class VLRAVerifyIdentityViewControllerBase : public VLBaseViewController,
                                             public Copy::Events,
                                             public VLVideoEventProtocol {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::VerifyIdentity;
  using Delegate = typename Copy::VerifyIdentityDelegate;
  using EventProtocol = typename Copy::Events;
  using Preview = typename Copy::Preview;
  using Tip = typename Copy::Tip;
  using StatusRecord = ps::PSBioInfoVerifyStatusInfo;
  using ErrorRecord = ps::PSBioInfoVerifyErrorInfo;
  using Request = ps::NVQ_MC_DATA_BLOCK_VIDEO_BIO_INFO_VERIFY;

  // Movements, as the service numbers them; 0 asks for none (the pause).
  static constexpr std::int32_t kNoMovement = 0;
  static constexpr std::int32_t kBlink = 1;
  static constexpr std::int32_t kOpenMouth = 2;
  static constexpr std::int32_t kTurnLeft = 3;
  static constexpr std::int32_t kTurnRight = 4;
  static constexpr std::int32_t kNod = 5;
  // A pass that leaves this many movements or fewer ends the check: two asked.
  static constexpr std::size_t kMovementsLeftAtEnd = 3;
  static constexpr double kMovementTimeout = 8.0;
  static constexpr double kPassPause = 1.0;

  // What the service reports of a movement.
  static constexpr std::int32_t kVerifying = 0;
  static constexpr std::int32_t kVerifySuccess = 1;
  static constexpr std::int32_t kVerifyFailure = 2;
  static constexpr std::int32_t kVerifyFailureIdVerify = 3;

  // The page's statuses (updateUIWithStatus).
  static constexpr std::int64_t kStatusStart = 0;
  static constexpr std::int64_t kStatusVerifying = 1;
  static constexpr std::int64_t kStatusSuccess = 2;
  static constexpr std::int64_t kStatusFailure = 3;

  // Layout, in points.
  static constexpr double kCameraInset = 42;
  static constexpr double kCameraAspect = 0.5625;
  static constexpr double kStartBottomInset = 10;
  static constexpr double kDescriptionGap = 16;
  static constexpr double kButtonsGap = 48;
  static constexpr double kEdgeInset = 24;
  static constexpr double kButtonHeight = 32;
  static constexpr double kButtonSpacing = 8;
  static constexpr double kTipBottomInset = 16;
  static constexpr double kTipSideRoom = 32;
  static constexpr int kDescriptionTypograph = 6;
  static constexpr int kPrimaryColorStyle = 0;
  static constexpr int kSecondaryColorStyle = 1;

  static constexpr const char* kTimeoutSelector = "verificationTimeout";
  static constexpr const char* kCheckMarkIcon = "setting_realistic_avatar_check_mark";
  static constexpr const char* kErrorIcon = "setting_realistic_avatar_red_error";
  static constexpr const char* kStartTitle = "LN_RA_Start_Matching_1034845";
  static constexpr const char* kBackTitle = "Back";
  static constexpr const char* kContinueTitle = "Continue";
  static constexpr const char* kTryAgainTitle = "LN_Realistic_Avatar_Try_Again_1034845";
  static constexpr const char* kDescription = "LN_RA_Verify_New_Description_1107967";
  static constexpr const char* kUnableToVerify = "LN_RA_Unable_Verify_1034845";
  static constexpr const char* kPhotoUnableToVerify = "LN_RA_Photo_Unable_Verify_Photo_1034845";
  static constexpr const char* kMatchingSuccessful = "LN_RA_Matching_Successful_1034845";
  static constexpr const char* kDescriptionColor = "textStrongNeutral";

  ~VLRAVerifyIdentityViewControllerBase() override = default;

  // Set by the flow.
  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<NSImage>& photo() const { return photo_; }
  void setPhoto(std::shared_ptr<NSImage> photo) { photo_ = std::move(photo); }

  // Built in code.
  std::optional<std::string> nibName() const { return std::nullopt; }
  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void viewDidDisappear() override;

  // Views, made on first read and kept (VLRAVerifyIdentityViewControllerBase+UI.h).
  const std::shared_ptr<Preview>& videoPreviewController();
  const std::shared_ptr<VLButton>& startButton();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<VLButton>& backButton();
  const std::shared_ptr<VLButton>& continueButton();
  const std::shared_ptr<VLButton>& tryAgainButton();
  const std::shared_ptr<Tip>& tipView();
  // The button table of the page's statuses 0 to 3; any other changes nothing.
  void updateUIWithStatus(std::int64_t status);
  // The localised instruction of movements 1 to 5, none for any other.
  static std::optional<std::string> getTipStringWithMode(std::int32_t mode);

  // Buttons.
  void onStartButtonClicked();
  void onBackButtonClicked();
  void onContinueButtonClicked();
  void onTryAgainButtonClicked();

  // Events; from any thread (VLRAVerifyIdentityViewControllerBase+Check.h).
  void onBioInfoVerifyStatusChanged(const StatusRecord& status) override;
  void onBioInfoVerifyInternalError(const ErrorRecord& error) override;
  void onCameraSelectedChanged() override;

  // The check's state: the movements not yet asked in this attempt (all
  // five again after resetData), the one asked (0: none), and whether the
  // service's verification is on.
  std::vector<std::int32_t>& modes();
  std::int32_t currentVerifyMode() const { return currentVerifyMode_; }
  bool bioInfoVerifyEnabled() const { return bioInfoVerifyEnabled_; }

  // The check's steps.
  bool enableBioInfoVerify(std::int32_t mode);
  bool updateBioInfoVerifyMode(std::int32_t mode);
  bool disableBioInfoVerify();
  void pauseVerification();
  std::int32_t randomBioInfoVerifyMode();
  void resetData();
  void verificationNextMovement();
  void verificationCompleted();
  void verificationFailed();
  void verificationTimeout();

  // The one proxy the timeout is scheduled and cancelled through.
  const std::shared_ptr<VLWeakProxy>& selfProxy();

  // For the host's developer view: the last status shown (none before the
  // first), and whether a timeout or a pause's continuation is pending.
  std::optional<std::int64_t> pageStatus() const { return pageStatus_; }
  bool hasPendingTimeout() const { return timeoutPending_; }
  bool hasPendingContinuation() const { return continuationPending_; }

 private:
  enum class Ask { Start, TryAgain, Next };

  void setupUI();
  void layoutViews();
  void askMovement(Ask how);
  // The photo's bitmap representation (the kit's bitmapImageRep), made for each use.
  std::shared_ptr<NSBitmapImageRep> photoBitmap() const;
  void verifyStatusChanged(std::int32_t status);
  void verifyInternalError(std::int32_t code);
  void cameraSelectedChanged();
  void showFailure(const char* text);
  void armTimeout();
  void cancelTimeout();
  void scheduleContinuation();
  void continueAfterPass(std::uint64_t ticket, std::uint64_t attempt);
  void dropContinuation();
  void beginAttempt();
  void endAttempt() { attemptRunning_ = false; }
  void logLine(const char* selector, const std::string& message, int line) const;
  static const char* statusName(std::int32_t status);

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<NSImage> photo_;
  std::shared_ptr<Preview> videoPreviewController_;
  std::shared_ptr<VLButton> startButton_;
  std::shared_ptr<VLLabel> descriptionLabel_;
  std::shared_ptr<VLButton> backButton_;
  std::shared_ptr<VLButton> continueButton_;
  std::shared_ptr<VLButton> tryAgainButton_;
  std::shared_ptr<Tip> tipView_;
  std::optional<std::vector<std::int32_t>> modes_;
  std::int32_t currentVerifyMode_ = kNoMovement;
  bool bioInfoVerifyEnabled_ = false;
  std::shared_ptr<VLWeakProxy> selfProxy_;
  std::optional<std::int64_t> pageStatus_;
  bool timeoutPending_ = false;
  std::uint64_t attempt_ = 0;
  bool attemptRunning_ = false;
  // The pending continuation's ticket; a new pause or a drop moves it on.
  std::uint64_t continuationTicket_ = 0;
  bool continuationPending_ = false;
};

#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerBase+Check.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerBase+UI.h"
