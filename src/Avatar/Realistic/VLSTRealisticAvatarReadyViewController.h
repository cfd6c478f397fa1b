#pragma once

#include "Avatar/Realistic/VLRAReadyViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarReadyViewControllerDelegate.h"

// The main process's ready step.
struct VLSTRealisticAvatarReadyViewControllerTraits {
  using Delegate = VLSTRealisticAvatarReadyViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarReadyViewController
    : public VLRAReadyViewControllerBase<VLSTRealisticAvatarReadyViewControllerTraits> {};

extern template class VLRAReadyViewControllerBase<VLSTRealisticAvatarReadyViewControllerTraits>;
