#pragma once

#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarImageLabelView.h"
#include "Avatar/Realistic/VLSTRealisticAvatarVerifyIdentityViewControllerDelegate.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"

// The main process's likeness check: the settings service's facade, the
// effects adapter's events and the service's camera preview.
struct VLSTRealisticAvatarVerifyIdentityViewControllerTraits {
  using Delegate = VLSTRealisticAvatarVerifyIdentityViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLSTRealisticAvatarHelper::shared(); }
  using EventProtocol = VLSTRealisticAvatarProtocol;
  using Preview = VLSTVideoPreviewController;
  using Tip = VLSTRealisticAvatarImageLabelView;
  static constexpr const char* kClassName = "VLSTRealisticAvatarVerifyIdentityViewController";
  // A timeout writes an info line with an empty message.
  static constexpr bool kLogsTimeout = true;
};

extern template class VLRAVerifyIdentityViewControllerBase<VLSTRealisticAvatarVerifyIdentityViewControllerTraits>;

class VLSTRealisticAvatarVerifyIdentityViewController
    : public VLRAVerifyIdentityViewControllerBase<VLSTRealisticAvatarVerifyIdentityViewControllerTraits> {};
