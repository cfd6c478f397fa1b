/*
 * Binds the appearance step's template to the meeting process through a traits struct and names
 * the result as a class.
 */
#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerBase.h"
#include "Avatar/Realistic/VLChooseAvatarViewControllerDelegate.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"

// The meeting process's appearance step: the meeting's facade, its events
// and its effects manager.
struct VLChooseAvatarViewControllerTraits {
  using Delegate = VLChooseAvatarViewControllerDelegate;
  // The base calls this afresh on each refresh and does not keep the reference.
  static VLRealisticAvatarBackend& backend() { return *VLRealisticAvatarHelper::shared(); }
  using EventProtocol = VLRealisticAvatarProtocol;
  using EffectsManager = IVLVirtualEffectsMgr;
};

class VLChooseAvatarViewController : public VLChooseAvatarViewControllerBase<VLChooseAvatarViewControllerTraits> {};

// Stops includers from instantiating the members themselves; the matching definition sits in the
// .cpp, which alone needs the +UI header.
extern template class VLChooseAvatarViewControllerBase<VLChooseAvatarViewControllerTraits>;
