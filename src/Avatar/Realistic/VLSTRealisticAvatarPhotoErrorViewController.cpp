/*
 * Instantiates the photo error page's base for the main-process traits, matching the header's
 * extern declaration.
 */
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoErrorViewController.h"

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase+UI.h"

template class VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarPhotoErrorViewControllerTraits>;
