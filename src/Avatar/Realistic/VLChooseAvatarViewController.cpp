#include "Avatar/Realistic/VLChooseAvatarViewController.h"

template class VLChooseAvatarViewControllerBase<VLChooseAvatarViewControllerTraits>;
