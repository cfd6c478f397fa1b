#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Avatar/Editor/VLHumanAvatarConferenceBackend.h"
#include "Avatar/Editor/VLPGAvatarErrorTipView.h"
#include "Avatar/Editor/VLPGAvatarInitialControllerDelegate.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Plover/CStringT.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"

// The photo-generated flow's first screen: the live camera preview with
// Take picture, Select image and Build myself, the reason the last creation
// failed, and a no-camera panel. The preview runs while the screen is on
// show; a camera change then closes the window. Main thread only.
class VLPGAvatarInitialController : public VLBaseViewController, public VLVideoEventProtocol {
 public:
  // contentType's flags.
  static constexpr std::uint64_t kErrorShown = 1;
  static constexpr std::uint64_t kCameraUnavailable = 2;
  static constexpr NSSize kPreviewSize{496, 279};
  static constexpr double kPreviewRadius = 12;
  static constexpr double kPictureRadius = 12;
  static constexpr double kInset = 16;
  static constexpr double kTitleGap = 12;
  static constexpr double kDescriptionGap = 16;
  static constexpr double kTipGap = 8;
  static constexpr double kButtonUnderDescription = 28;
  static constexpr double kButtonUnderTip = 12;
  static constexpr double kButtonHeight = 32;
  static constexpr double kButtonGap = 12;
  static constexpr double kTitleFontSize = 20;
  static constexpr double kTextFontSize = 13;
  static constexpr double kNoCameraIconSide = 36;
  static constexpr double kNoCameraTextGap = 10;
  static constexpr int kNoCameraTypograph = 6;
  static constexpr double kAnnounceDelay = 1.0;
  static constexpr std::int32_t kEventSource = 91;
  static constexpr std::int32_t kEventLocation = 108;
  static constexpr std::int32_t kTakePictureEvent = 414;
  static constexpr std::int32_t kSelectImageEvent = 415;
  static constexpr std::int32_t kBuildAvatarEvent = 416;

  ~VLPGAvatarInitialController() override;

  std::shared_ptr<VLPGAvatarInitialControllerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLPGAvatarInitialControllerDelegate> delegate) { delegate_ = std::move(delegate); }

  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;

  void setPreviewing(bool previewing);
  // The camera to preview; empty when there is none.
  Bsk::CStringT<char> deviceId();
  std::uint64_t contentType() const { return contentType_; }
  void setContentType(std::uint64_t type);
  void createFailed(int status, bool isUserSelectedImage);
  // The image flipped left to right.
  static std::shared_ptr<NSImage> mirrorImage(const std::shared_ptr<NSImage>& image);
  // The session the camera preview runs in; none while it is stopped.
  const VLHumanAvatarConferenceBackend::Session& confSession() const { return confSession_; }

  void onTakePicture();
  void onSelectImage();
  void onBuildAvatar();

  // Camera events: any of them closes the window.
  void onCameraStatusChanged(long status) override;
  void onCameraSelectedChanged() override;

  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLBaseView>& videoPreview();
  const std::shared_ptr<VLLabel>& descriptionLabel();
  const std::shared_ptr<VLButton>& selectImageButton();
  const std::shared_ptr<VLButton>& buildAvatarButton();
  const std::shared_ptr<VLButton>& takePictureButton();
  const std::shared_ptr<VLPGAvatarErrorTipView>& errorTipView();
  const std::shared_ptr<VLBaseView>& noCameraView();
  const std::shared_ptr<NSImageView>& noCameraWarningImageView();
  const std::shared_ptr<VLLabel>& noCameraLabel();

 private:
  std::shared_ptr<VLPGAvatarInitialController> self();
  std::shared_ptr<VLButton> button(int colorStyle, const std::string& key,
                                   void (VLPGAvatarInitialController::*action)());
  void track(std::int32_t name);
  void cameraChanged();
  void initSubviews();
  void initNoCameraSubViews();
  void layoutTakePicture();

  std::weak_ptr<VLPGAvatarInitialControllerDelegate> delegate_;
  std::shared_ptr<VLLabel> titleLabel_, descriptionLabel_, noCameraLabel_;
  std::shared_ptr<VLBaseView> videoPreview_, noCameraView_;
  std::shared_ptr<VLButton> selectImageButton_, buildAvatarButton_, takePictureButton_;
  std::shared_ptr<VLPGAvatarErrorTipView> errorTipView_;
  std::shared_ptr<NSImageView> noCameraWarningImageView_;
  std::uint64_t contentType_ = 0;
  VLHumanAvatarConferenceBackend::Session confSession_;
};
