#pragma once

#include "Avatar/Realistic/VLRACreationFailedViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFailedViewControllerDelegate.h"

// The main process's creation failed step.
struct VLSTRealisticAvatarCreationFailedViewControllerTraits {
  using Delegate = VLSTRealisticAvatarCreationFailedViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarCreationFailedViewController
    : public VLRACreationFailedViewControllerBase<VLSTRealisticAvatarCreationFailedViewControllerTraits> {};

extern template class VLRACreationFailedViewControllerBase<VLSTRealisticAvatarCreationFailedViewControllerTraits>;
