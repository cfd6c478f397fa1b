#pragma once

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerDelegateBase.h"

// The main process's name for the photo error step's delegate.
class VLSTRealisticAvatarPhotoErrorViewControllerDelegate : public VLRAPhotoErrorViewControllerDelegateBase {};
