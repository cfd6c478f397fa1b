#pragma once

#include "Avatar/Realistic/VLRAGeneratingViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"

// The main process's generating step.
struct VLSTRealisticAvatarGeneratingViewControllerTraits {
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarGeneratingViewController
    : public VLRAGeneratingViewControllerBase<VLSTRealisticAvatarGeneratingViewControllerTraits> {};

extern template class VLRAGeneratingViewControllerBase<VLSTRealisticAvatarGeneratingViewControllerTraits>;
