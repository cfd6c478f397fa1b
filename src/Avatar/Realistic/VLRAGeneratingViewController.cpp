#include "Avatar/Realistic/VLRAGeneratingViewController.h"

template class VLRAGeneratingViewControllerBase<VLRAGeneratingViewControllerTraits>;
