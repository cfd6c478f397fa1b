#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Avatar/Realistic/VLRAPhotoCamera.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarAppearanceSettingsWindowController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarImageLabelView.h"
#include "Avatar/Realistic/VLSTRealisticAvatarUploadPhotoViewControllerDelegate.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "CoreGraphics/CGImage.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"

// The main process's photo step: the settings service of scene 1 (its
// cameras, the render of the preview) and that scene's camera events.
struct VLSTRealisticAvatarUploadPhotoViewControllerTraits {
  using Delegate = VLSTRealisticAvatarUploadPhotoViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLSTRealisticAvatarHelper::shared(); }
  using Preview = VLSTVideoPreviewController;
  using Tip = VLSTRealisticAvatarImageLabelView;
  using AppearanceWC = VLSTRealisticAvatarAppearanceSettingsWindowController;
  using EventProtocol = VLPSVideoStatusProtocol;
  static constexpr const char* kClassName = "VLSTRealisticAvatarUploadPhotoViewController";

  // The facade says itself what is missing.
  static bool canCheckFaces() { return true; }
  // None without the video agent or its device manager: no menu.
  static std::optional<std::vector<VLRAPhotoCamera>> cameras();
  static CGImageRef takeStill(void* view);
  static void registerForEvents(const std::shared_ptr<VLPSVideoStatusProtocol>& step);
};

extern template class VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits>;

class VLSTRealisticAvatarUploadPhotoViewController
    : public VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits> {
 public:
  // On the service's thread: handed to the main queue.
  void psVideoDeviceChanged() override;
};
