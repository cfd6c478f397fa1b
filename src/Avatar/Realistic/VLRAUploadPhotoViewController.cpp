#include "Avatar/Realistic/VLRAUploadPhotoViewController.h"

template class VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits>;
