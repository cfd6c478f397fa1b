#include "Avatar/Realistic/VLRAReadyViewController.h"

template class VLRAReadyViewControllerBase<VLRAReadyViewControllerTraits>;
