#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"
#include "Avatar/Realistic/VLRACreationFlowControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarChooseAvatarViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarChooseOutfitViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFailedViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowControllerDelegate.h"
#include "Avatar/Realistic/VLSTRealisticAvatarGeneratingViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitModel.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoErrorViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoPreviewViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarReadyViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarUploadPhotoViewController.h"
#include "Avatar/Realistic/VLSTRealisticAvatarVerifyIdentityViewController.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"

// The main process's flow: scene 1 of the settings service, the main pages and events.
struct VLSTRealisticAvatarCreationFlowControllerTraits {
  static constexpr const char* kClassName = "VLSTRealisticAvatarCreationFlowController";
  static VLRealisticAvatarBackend& backend() { return *VLSTRealisticAvatarHelper::shared(); }
  using Delegate = VLSTRealisticAvatarCreationFlowControllerDelegate;
  using EventProtocol = VLSTRealisticAvatarProtocol;
  using AvatarId = ps::AvatarId;
  using OutfitModel = VLSTRealisticAvatarOutfitModel;
  using EffectsManager = IVLSTVirtualEffectsMgr;
  using ChooseAvatar = VLSTRealisticAvatarChooseAvatarViewController;
  using ChooseAvatarDelegate = VLSTRealisticAvatarChooseAvatarViewControllerDelegate;
  using UploadPhoto = VLSTRealisticAvatarUploadPhotoViewController;
  using UploadPhotoDelegate = VLSTRealisticAvatarUploadPhotoViewControllerDelegate;
  using PhotoError = VLSTRealisticAvatarPhotoErrorViewController;
  using PhotoErrorDelegate = VLSTRealisticAvatarPhotoErrorViewControllerDelegate;
  using PhotoPreview = VLSTRealisticAvatarPhotoPreviewViewController;
  using PhotoPreviewDelegate = VLSTRealisticAvatarPhotoPreviewViewControllerDelegate;
  using VerifyIdentity = VLSTRealisticAvatarVerifyIdentityViewController;
  using VerifyIdentityDelegate = VLSTRealisticAvatarVerifyIdentityViewControllerDelegate;
  using ChooseOutfit = VLSTRealisticAvatarChooseOutfitViewController;
  using ChooseOutfitDelegate = VLSTRealisticAvatarChooseOutfitViewControllerDelegate;
  using Generating = VLSTRealisticAvatarGeneratingViewController;
  using Ready = VLSTRealisticAvatarReadyViewController;
  using ReadyDelegate = VLSTRealisticAvatarReadyViewControllerDelegate;
  using CreationFailed = VLSTRealisticAvatarCreationFailedViewController;
  using CreationFailedDelegate = VLSTRealisticAvatarCreationFailedViewControllerDelegate;
  // Try again after a failure from another step than generating: the photo.
  static constexpr VLRealisticAvatarCreationStep kRetryOtherStep = VLRealisticAvatarCreationStepUploadPhoto;
  // The outfit protocol's Back, which no outfit page sends.
  static constexpr VLRealisticAvatarCreationStep kOutfitBackStep = VLRealisticAvatarCreationStepVerify;
  // The scene's record holds the avatar alone.
  static void save3DAvatarSetting(IVLSTVirtualEffectsMgr& manager, const VLRAAvatarSetting& setting);
  // The avatar manager's PNG writer; empty when nothing was written.
  static std::string saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap);
};

class VLSTRealisticAvatarCreationFlowController
    : public VLRACreationFlowControllerBase<VLSTRealisticAvatarCreationFlowControllerTraits> {};

extern template class VLRACreationFlowControllerBase<VLSTRealisticAvatarCreationFlowControllerTraits>;
