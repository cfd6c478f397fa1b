/*
 * Emits the generating page's template bodies for this copy, in one place.
 */
#include "Avatar/Realistic/VLRAGeneratingViewController.h"

#include "Avatar/Realistic/VLRAGeneratingViewControllerBase+UI.h"

template class VLRAGeneratingViewControllerBase<VLRAGeneratingViewControllerTraits>;
