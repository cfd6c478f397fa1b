#pragma once

#include "Avatar/Realistic/VLRACreationFlowControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFlowControllerDelegate.h"

struct VLSTRealisticAvatarCreationFlowControllerTraits {
  using Delegate = VLSTRealisticAvatarCreationFlowControllerDelegate;
};

// The main process's realistic-avatar flow.
class VLSTRealisticAvatarCreationFlowController
    : public VLRACreationFlowControllerBase<VLSTRealisticAvatarCreationFlowControllerTraits> {};

extern template class VLRACreationFlowControllerBase<VLSTRealisticAvatarCreationFlowControllerTraits>;
