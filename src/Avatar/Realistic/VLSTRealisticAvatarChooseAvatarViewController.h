#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarChooseAvatarViewControllerDelegate.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"

// The main process's appearance step: the main facade, the effects
// adapter's events and the main effects manager.
struct VLSTRealisticAvatarChooseAvatarViewControllerTraits {
  using Delegate = VLSTRealisticAvatarChooseAvatarViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLSTRealisticAvatarHelper::shared(); }
  using EventProtocol = VLSTRealisticAvatarProtocol;
  using EffectsManager = IVLSTVirtualEffectsMgr;
};

class VLSTRealisticAvatarChooseAvatarViewController
    : public VLChooseAvatarViewControllerBase<VLSTRealisticAvatarChooseAvatarViewControllerTraits> {};

extern template class VLChooseAvatarViewControllerBase<VLSTRealisticAvatarChooseAvatarViewControllerTraits>;
