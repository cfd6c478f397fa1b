#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarChooseAvatarViewControllerDelegate.h"

// The main process's appearance choice step.
struct VLSTRealisticAvatarChooseAvatarViewControllerTraits {
  using Delegate = VLSTRealisticAvatarChooseAvatarViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarChooseAvatarViewController
    : public VLChooseAvatarViewControllerBase<VLSTRealisticAvatarChooseAvatarViewControllerTraits> {};

extern template class VLChooseAvatarViewControllerBase<VLSTRealisticAvatarChooseAvatarViewControllerTraits>;
