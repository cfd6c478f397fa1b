/*
 * Instantiates the creation-failed step's template bodies for the meeting process.
 */
#include "Avatar/Realistic/VLRACreationFailedViewController.h"

#include "Avatar/Realistic/VLRACreationFailedViewControllerBase+UI.h"

template class VLRACreationFailedViewControllerBase<VLRACreationFailedViewControllerTraits>;
