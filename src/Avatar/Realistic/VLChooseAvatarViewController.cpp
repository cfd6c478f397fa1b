/*
 * Emits the template's member bodies once, for the meeting process's traits.
 */
#include "Avatar/Realistic/VLChooseAvatarViewController.h"

#include "Avatar/Realistic/VLChooseAvatarViewControllerBase+UI.h"

template class VLChooseAvatarViewControllerBase<VLChooseAvatarViewControllerTraits>;
