#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"

// Step 4 of the realistic-avatar flow: the accepted photo large in a rounded
// 16:9 frame, a success tip over its lower edge, Back and Continue. The flow
// hands it each photo (taken or uploaded) and hears the buttons through
// the copy's delegate (Copy::PhotoPreviewDelegate); the tip is the copy's
// (Copy::Tip). Photo and tip stay between visits until the next photo.
// Main thread only.
template <class Copy>
class VLRAPhotoPreviewViewControllerBase : public VLBaseViewController {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::PhotoPreview;
  using Delegate = typename Copy::PhotoPreviewDelegate;
  using Tip = typename Copy::Tip;
  static constexpr double kSideInset = 42;
  static constexpr double kPhotoAspect = 0.5625;
  static constexpr double kPhotoCornerRadius = 12;
  static constexpr int kImageScaleProportionallyUpOrDown = 3;
  static constexpr int kBackColorStyle = 1;
  static constexpr int kContinueColorStyle = 0;
  static constexpr double kButtonGap = 24;
  static constexpr double kButtonInset = 24;
  static constexpr double kButtonHeight = 32;
  static constexpr double kBackSpacing = 8;
  static constexpr double kTipBottomInset = 16;
  static constexpr const char* kTakenKey = "LN_RA_Photo_Taken_Successfully_1034845";
  static constexpr const char* kUploadedKey = "LN_RA_Photo_Uploaded_Successfully_1034845";
  static constexpr const char* kCheckMarkIcon = "setting_realistic_avatar_check_mark";

  // Built in code.
  std::optional<std::string> nibName() const { return std::nullopt; }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }

  void viewDidLoad() override;
  // A photo from the camera, or from a file; nil changes nothing.
  void hasTakenPhoto(std::shared_ptr<NSImage> image);
  void hasUploadedPhoto(std::shared_ptr<NSImage> image);

  const std::shared_ptr<NSImageView>& photoImageView();
  const std::shared_ptr<VLButton>& backButton();
  const std::shared_ptr<VLButton>& continueButton();
  const std::shared_ptr<Tip>& successTipView();

  void onBackButtonClicked(NSControl& sender);
  void onContinueButtonClicked(NSControl& sender);

 private:
  void setupUI();
  void layoutViews();
  void showPhoto(std::shared_ptr<NSImage> image, const char* tipKey);

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<NSImageView> photoImageView_;
  std::shared_ptr<VLButton> backButton_;
  std::shared_ptr<VLButton> continueButton_;
  std::shared_ptr<Tip> successTipView_;
};
