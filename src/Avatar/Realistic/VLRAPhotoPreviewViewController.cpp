/*
 * Compiles the photo preview's bodies for the meeting process.
 */
#include "Avatar/Realistic/VLRAPhotoPreviewViewController.h"

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase+UI.h"

template class VLRAPhotoPreviewViewControllerBase<VLRAPhotoPreviewViewControllerTraits>;
