#pragma once

#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerBase.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerDelegate.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewController.h"

// The meeting process's likeness check: the meeting's facade, its host's
// events and its camera preview.
struct VLRAVerifyIdentityViewControllerTraits {
  using Delegate = VLRAVerifyIdentityViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLRealisticAvatarHelper::shared(); }
  using EventProtocol = VLRealisticAvatarProtocol;
  using Preview = VLVideoPreviewController;
  using Tip = VLRAImageLabelView;
  static constexpr const char* kClassName = "VLRAVerifyIdentityViewController";
  // A timeout writes no line here.
  static constexpr bool kLogsTimeout = false;
};

extern template class VLRAVerifyIdentityViewControllerBase<VLRAVerifyIdentityViewControllerTraits>;

class VLRAVerifyIdentityViewController
    : public VLRAVerifyIdentityViewControllerBase<VLRAVerifyIdentityViewControllerTraits> {};
