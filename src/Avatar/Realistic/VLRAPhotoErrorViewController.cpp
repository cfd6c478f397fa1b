/*
 * Compiles the photo error step's bodies for the meeting process.
 */
#include "Avatar/Realistic/VLRAPhotoErrorViewController.h"

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase+UI.h"

template class VLRAPhotoErrorViewControllerBase<VLRAPhotoErrorViewControllerTraits>;
