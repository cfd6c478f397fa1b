/*
 * Binds the shared photo step to the meeting process's backend, preview, tip view, settings window
 * and event protocol. The step's logic stays in the base template; the class here adds its answer
 * to the two camera events.
 */
#pragma once

#include "Avatar/Realistic/VLRAAppearanceSettingsWindowController.h"
#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerDelegate.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Helper/VLVideoEventProtocol.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewController.h"

// The meeting process's photo step: the module's camera events.
struct VLRAUploadPhotoViewControllerTraits {
  using Delegate = VLRAUploadPhotoViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLRealisticAvatarHelper::shared(); }
  using Preview = VLVideoPreviewController;
  using Tip = VLRAImageLabelView;
  using AppearanceWC = VLRAAppearanceSettingsWindowController;
  using EventProtocol = VLVideoEventProtocol;
  static constexpr const char* kClassName = "VLRAUploadPhotoViewController";
};

// Stops each includer from instantiating the template for itself; the single instantiation stands
// in this class's .cpp.
extern template class VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits>;

class VLRAUploadPhotoViewController : public VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits> {
 public:
  // Whatever the status, the warning is checked again.
  void onCameraSelectedChanged() override;
  // Both events lead to the same check, so their order does not matter.
  void onCameraStatusChanged(long status) override;
};
