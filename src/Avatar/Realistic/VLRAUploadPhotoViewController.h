#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Avatar/Realistic/VLRAAppearanceSettingsWindowController.h"
#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLRAPhotoCamera.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerDelegate.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "CoreGraphics/CGImage.h"
#include "Helper/VLVideoEventProtocol.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewController.h"

// The meeting process's photo step: the conference of the current session
// (its cameras, the still of the preview) and the module's camera events.
struct VLRAUploadPhotoViewControllerTraits {
  using Delegate = VLRAUploadPhotoViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLRealisticAvatarHelper::shared(); }
  using Preview = VLVideoPreviewController;
  using Tip = VLRAImageLabelView;
  using AppearanceWC = VLRAAppearanceSettingsWindowController;
  using EventProtocol = VLVideoEventProtocol;
  static constexpr const char* kClassName = "VLRAUploadPhotoViewController";

  // Without the meeting's video service the check answers NO, silently.
  static bool canCheckFaces();
  // None without the video service: no menu.
  static std::optional<std::vector<VLRAPhotoCamera>> cameras();
  // The still drawn in the view, the caller's to release; nil when none.
  static CGImageRef takeStill(void* view);
  static void registerForEvents(const std::shared_ptr<VLVideoEventProtocol>& step);
};

extern template class VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits>;

class VLRAUploadPhotoViewController : public VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits> {
 public:
  // Whatever the status, the warning is checked again.
  void onCameraSelectedChanged() override;
  void onCameraStatusChanged(long status) override;
};
