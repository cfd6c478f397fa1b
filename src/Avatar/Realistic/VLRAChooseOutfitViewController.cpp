/*
 * Compiles the outfit step's template for the meeting process's traits.
 */
#include "Avatar/Realistic/VLRAChooseOutfitViewController.h"

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase+UI.h"

template class VLRAChooseOutfitViewControllerBase<VLRAChooseOutfitViewControllerTraits>;
