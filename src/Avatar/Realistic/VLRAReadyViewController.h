#pragma once

#include "Avatar/Realistic/VLRAConferenceBackend.h"
#include "Avatar/Realistic/VLRAReadyViewControllerBase.h"
#include "Avatar/Realistic/VLRAReadyViewControllerDelegate.h"

// The meeting process's ready step.
struct VLRAReadyViewControllerTraits {
  using Delegate = VLRAReadyViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLRAReadyViewController : public VLRAReadyViewControllerBase<VLRAReadyViewControllerTraits> {};

extern template class VLRAReadyViewControllerBase<VLRAReadyViewControllerTraits>;
