#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AppKit/NSImage.h"
#include "AppKit/NSImageView.h"
#include "Foundation/VLClassName.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLHMenu.h"
#include "Starling/VLLabel.h"

// Step 2 of the realistic-avatar flow: the live camera under a person
// outline, a camera menu, the appearance panel's button, and the two ways
// to a photo (a still of the camera, or a JPEG or PNG file). Every photo
// goes through the service's face checks; the step tells its delegate of
// each accepted or refused photo and keeps none. Main thread only.
// The copy names the process's delegate, backend (its cameras and the
// still), preview, tip, panel and camera events.
template <class Copy>
class VLRAUploadPhotoViewControllerBase : public VLBaseViewController, public Copy::CameraEvents {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::UploadPhoto;
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = VLClassName<Self>;
  using Delegate = typename Copy::UploadPhotoDelegate;
  using Preview = typename Copy::Preview;
  using Tip = typename Copy::Tip;
  using AppearanceWC = typename Copy::AppearanceWindow;

  // Files above this many bytes are refused before they are read.
  static constexpr std::uint64_t kMaxPhotoFileBytes = 10'485'760;
  static constexpr double kPreviewInset = 42;
  static constexpr double kPreviewAspect = 0.5625;
  static constexpr double kLabelGap = 16;
  static constexpr double kButtonRowGap = 48;
  static constexpr double kEdgeInset = 24;
  static constexpr double kButtonHeight = 32;
  static constexpr double kCameraButtonWidth = 60;
  static constexpr double kSettingsButtonWidth = 40;
  static constexpr double kButtonGap = 8;
  static constexpr double kIconCentreGap = 2;
  static constexpr double kTipBottomInset = 16;
  static constexpr double kTipSideInset = 32;
  static constexpr double kSettingsButtonRadius = 8;
  static constexpr int kInstructionTypograph = 6;
  static constexpr int kMenuHeaderTypograph = 8;
  static constexpr long kMenuAnchorCorner = 1;
  static constexpr int kImageOnly = 1;

  ~VLRAUploadPhotoViewControllerBase() override;

  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  std::weak_ptr<Delegate> delegate() const { return delegate_; }

  std::optional<std::string> nibName() const { return std::nullopt; }
  void viewDidLoad() override;
  // Headless, a controller hears its appearance from whoever places its
  // view: the step places the preview's and passes each step on.
  void viewWillAppear() override;
  void viewDidAppear() override;
  void viewWillDisappear() override;
  void viewDidDisappear() override;

  // YES when the photo passed; a refusal is reported inside (but for the
  // process's silent case without a service).
  bool checkImage(const std::shared_ptr<NSImage>& image);
  // The first path is the uploaded photo.
  void addImages(const std::vector<std::string>& paths);
  void showVirtualCameraNotSupportedTipIfNeed();

  void onCameraDropdownButtonClicked();
  void onCamListMenuAction(const VLHMenuItem& item);
  void onSettingsButtonClicked();
  void onUploadPhotoButtonClicked();
  void onTakePhotoButtonClicked();
  void presentAppearanceSettings();
  // Never makes the panel.
  void dismissAppearanceSettings();

  const std::shared_ptr<Preview>& videoPreviewController();
  const std::shared_ptr<NSImageView>& contourImageView();
  const std::shared_ptr<VLLabel>& instructionLabel();
  const std::shared_ptr<VLButton>& cameraDropdownButton();
  const std::shared_ptr<NSImageView>& cameraIconView();
  const std::shared_ptr<NSImageView>& dropdownArrowView();
  const std::shared_ptr<VLButton>& settingsButton();
  const std::shared_ptr<VLButton>& uploadPhotoButton();
  const std::shared_ptr<VLButton>& takePhotoButton();
  const std::shared_ptr<Tip>& errorTipView();
  const std::shared_ptr<Tip>& infoTipView();
  const std::shared_ptr<VLHMenu>& cameraListMenu() const { return cameraListMenu_; }
  const std::shared_ptr<AppearanceWC>& appearanceWC();
  // The panel when it has been made; nil before (asking makes none).
  const std::shared_ptr<AppearanceWC>& appearanceWCIfMade() const { return appearanceWC_; }

 private:
  void setupUI();
  void layoutViews();
  void reportFailure(std::shared_ptr<NSImage> image, const std::string& key);
  std::shared_ptr<NSImage> readPhotoFile(const std::string& path);

  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<Preview> videoPreviewController_;
  std::shared_ptr<NSImageView> contourImageView_;
  std::shared_ptr<VLLabel> instructionLabel_;
  std::shared_ptr<VLButton> cameraDropdownButton_;
  std::shared_ptr<NSImageView> cameraIconView_;
  std::shared_ptr<NSImageView> dropdownArrowView_;
  std::shared_ptr<VLButton> settingsButton_;
  std::shared_ptr<VLButton> uploadPhotoButton_;
  std::shared_ptr<VLButton> takePhotoButton_;
  std::shared_ptr<Tip> errorTipView_;
  std::shared_ptr<Tip> infoTipView_;
  std::shared_ptr<VLHMenu> cameraListMenu_;
  std::shared_ptr<AppearanceWC> appearanceWC_;
};

#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase+Photos.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase+Views.h"
