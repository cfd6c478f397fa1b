#pragma once

#include "Avatar/Realistic/VLRAVerifyIdentityViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarVerifyIdentityViewControllerDelegate.h"

// The main process's likeness check step.
struct VLSTRealisticAvatarVerifyIdentityViewControllerTraits {
  using Delegate = VLSTRealisticAvatarVerifyIdentityViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarVerifyIdentityViewController
    : public VLRAVerifyIdentityViewControllerBase<VLSTRealisticAvatarVerifyIdentityViewControllerTraits> {};

extern template class VLRAVerifyIdentityViewControllerBase<VLSTRealisticAvatarVerifyIdentityViewControllerTraits>;
