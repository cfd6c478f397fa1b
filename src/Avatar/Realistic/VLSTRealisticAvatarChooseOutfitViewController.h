#pragma once

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarChooseOutfitViewControllerDelegate.h"

// The main process's outfit step.
struct VLSTRealisticAvatarChooseOutfitViewControllerTraits {
  using Delegate = VLSTRealisticAvatarChooseOutfitViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarChooseOutfitViewController
    : public VLRAChooseOutfitViewControllerBase<VLSTRealisticAvatarChooseOutfitViewControllerTraits> {};

extern template class VLRAChooseOutfitViewControllerBase<VLSTRealisticAvatarChooseOutfitViewControllerTraits>;
