#pragma once

#include "Avatar/Realistic/VLRAUploadPhotoViewControllerDelegateBase.h"

// The main process's name for the photo step's delegate.
class VLSTRealisticAvatarUploadPhotoViewControllerDelegate : public VLRAUploadPhotoViewControllerDelegateBase {};
