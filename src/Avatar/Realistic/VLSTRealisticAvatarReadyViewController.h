#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAReadyViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarReadyViewControllerDelegate.h"
#include "SettingsServiceClient/VLPSRenderStatusProtocol.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"

// The settings service reports a render frame size of scene 1 once its
// preview renders; only scene 1's reports reach the page.
struct VLSTRealisticAvatarReadyViewControllerTraits {
  using Delegate = VLSTRealisticAvatarReadyViewControllerDelegate;
  using Preview = VLSTVideoPreviewController;
  using Signal = VLPSRenderStatusProtocol;
  static void registerForPreviewReady(const std::shared_ptr<VLPSRenderStatusProtocol>& page);
  static void unregisterFromPreviewReady(const VLPSRenderStatusProtocol* page);
};

// The main process's ready step.
class VLSTRealisticAvatarReadyViewController
    : public VLRAReadyViewControllerBase<VLSTRealisticAvatarReadyViewControllerTraits> {
 public:
  static constexpr const char* kFrameSizeLog =
      "[AIAvatarCallback] Ready preview received render frame size change, hide loading";
  // The event names no render: any of scene 1 takes the veil away. It
  // comes on the main queue; the hand-over is there for any other road.
  void psRenderFrameSizeChanged() override;

 private:
  void previewFrameSizeChanged();
};

extern template class VLRAReadyViewControllerBase<VLSTRealisticAvatarReadyViewControllerTraits>;
