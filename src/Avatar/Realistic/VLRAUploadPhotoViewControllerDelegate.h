#pragma once

#include "Avatar/Realistic/VLRAUploadPhotoViewControllerDelegateBase.h"

// The meeting process's name for the photo step's delegate.
class VLRAUploadPhotoViewControllerDelegate : public VLRAUploadPhotoViewControllerDelegateBase {};
