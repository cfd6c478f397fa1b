#pragma once

#include "Avatar/Realistic/VLRACreationFlowControllerBase.h"
#include "Avatar/Realistic/VLRACreationFlowControllerDelegate.h"

struct VLRACreationFlowControllerTraits {
  using Delegate = VLRACreationFlowControllerDelegate;
};

// The meeting process's realistic-avatar flow.
class VLRACreationFlowController : public VLRACreationFlowControllerBase<VLRACreationFlowControllerTraits> {};

extern template class VLRACreationFlowControllerBase<VLRACreationFlowControllerTraits>;
