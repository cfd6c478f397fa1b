#include "Avatar/Realistic/VLSTRealisticAvatarGeneratingViewController.h"

#include "Avatar/Realistic/VLRAGeneratingViewControllerBase+UI.h"

template class VLRAGeneratingViewControllerBase<VLSTRealisticAvatarGeneratingViewControllerTraits>;
