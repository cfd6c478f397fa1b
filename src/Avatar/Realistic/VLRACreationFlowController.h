#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSImage.h"
#include "Avatar/Realistic/VLChooseAvatarViewController.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewController.h"
#include "Avatar/Realistic/VLRACreationFailedViewController.h"
#include "Avatar/Realistic/VLRACreationFlowControllerBase.h"
#include "Avatar/Realistic/VLRACreationFlowControllerDelegate.h"
#include "Avatar/Realistic/VLRAGeneratingViewController.h"
#include "Avatar/Realistic/VLRAOutfitModel.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewController.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewController.h"
#include "Avatar/Realistic/VLRAReadyViewController.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewController.h"
#include "Avatar/Realistic/VLRAVerifyIdentityViewController.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

// The meeting process's flow: the meeting's facade, pages and events.
struct VLRACreationFlowControllerTraits {
  static constexpr const char* kClassName = "VLRACreationFlowController";
  static VLRealisticAvatarBackend& backend() { return *VLRealisticAvatarHelper::shared(); }
  using Delegate = VLRACreationFlowControllerDelegate;
  using EventProtocol = VLRealisticAvatarProtocol;
  using AvatarId = ::AvatarId;
  using OutfitModel = VLRAOutfitModel;
  using EffectsManager = IVLVirtualEffectsMgr;
  using ChooseAvatar = VLChooseAvatarViewController;
  using ChooseAvatarDelegate = VLChooseAvatarViewControllerDelegate;
  using UploadPhoto = VLRAUploadPhotoViewController;
  using UploadPhotoDelegate = VLRAUploadPhotoViewControllerDelegate;
  using PhotoError = VLRAPhotoErrorViewController;
  using PhotoErrorDelegate = VLRAPhotoErrorViewControllerDelegate;
  using PhotoPreview = VLRAPhotoPreviewViewController;
  using PhotoPreviewDelegate = VLRAPhotoPreviewViewControllerDelegate;
  using VerifyIdentity = VLRAVerifyIdentityViewController;
  using VerifyIdentityDelegate = VLRAVerifyIdentityViewControllerDelegate;
  using ChooseOutfit = VLRAChooseOutfitViewController;
  using ChooseOutfitDelegate = VLRAChooseOutfitViewControllerDelegate;
  using Generating = VLRAGeneratingViewController;
  using Ready = VLRAReadyViewController;
  using ReadyDelegate = VLRAReadyViewControllerDelegate;
  using CreationFailed = VLRACreationFailedViewController;
  using CreationFailedDelegate = VLRACreationFailedViewControllerDelegate;
  // Try again after a failure from another step than generating: nothing.
  static constexpr VLRealisticAvatarCreationStep kRetryOtherStep = VLRealisticAvatarCreationStepNone;
  // The meeting's outfit protocol has no Back.
  static constexpr VLRealisticAvatarCreationStep kOutfitBackStep = VLRealisticAvatarCreationStepNone;
  // The meeting's record carries the third value through.
  static void save3DAvatarSetting(IVLVirtualEffectsMgr& manager, const VLRAAvatarSetting& setting);
  // The avatar manager's PNG writer; empty when nothing was written.
  static std::string saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& bitmap);
};

class VLRACreationFlowController : public VLRACreationFlowControllerBase<VLRACreationFlowControllerTraits> {};

extern template class VLRACreationFlowControllerBase<VLRACreationFlowControllerTraits>;
