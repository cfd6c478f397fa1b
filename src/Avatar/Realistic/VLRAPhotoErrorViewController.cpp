#include "Avatar/Realistic/VLRAPhotoErrorViewController.h"

template class VLRAPhotoErrorViewControllerBase<VLRAPhotoErrorViewControllerTraits>;
