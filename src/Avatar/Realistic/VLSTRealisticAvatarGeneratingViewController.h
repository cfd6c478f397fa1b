#pragma once

#include "Avatar/Realistic/VLRAGeneratingViewControllerBase.h"

struct VLSTRealisticAvatarGeneratingViewControllerTraits {};

// The main process's generating step.
class VLSTRealisticAvatarGeneratingViewController : public VLRAGeneratingViewControllerBase<VLSTRealisticAvatarGeneratingViewControllerTraits> {};

extern template class VLRAGeneratingViewControllerBase<VLSTRealisticAvatarGeneratingViewControllerTraits>;
