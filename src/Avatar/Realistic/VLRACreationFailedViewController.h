#pragma once

#include "Avatar/Realistic/VLRAConferenceBackend.h"
#include "Avatar/Realistic/VLRACreationFailedViewControllerBase.h"
#include "Avatar/Realistic/VLRACreationFailedViewControllerDelegate.h"

// The meeting process's creation failed step.
struct VLRACreationFailedViewControllerTraits {
  using Delegate = VLRACreationFailedViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLRACreationFailedViewController
    : public VLRACreationFailedViewControllerBase<VLRACreationFailedViewControllerTraits> {};

extern template class VLRACreationFailedViewControllerBase<VLRACreationFailedViewControllerTraits>;
