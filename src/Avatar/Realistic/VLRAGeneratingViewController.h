#pragma once

#include "Avatar/Realistic/VLRAConferenceBackend.h"
#include "Avatar/Realistic/VLRAGeneratingViewControllerBase.h"

// The meeting process's generating step.
struct VLRAGeneratingViewControllerTraits {
  using Backend = VLRAConferenceBackend;
};
class VLRAGeneratingViewController : public VLRAGeneratingViewControllerBase<VLRAGeneratingViewControllerTraits> {};

extern template class VLRAGeneratingViewControllerBase<VLRAGeneratingViewControllerTraits>;
