#include "Avatar/Realistic/VLSTRealisticAvatarChooseAvatarViewController.h"

#include "Avatar/Realistic/VLChooseAvatarViewControllerBase+UI.h"

template class VLChooseAvatarViewControllerBase<VLSTRealisticAvatarChooseAvatarViewControllerTraits>;
