#pragma once

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerDelegateBase.h"

// The meeting process's name for the photo error step's delegate.
class VLRAPhotoErrorViewControllerDelegate : public VLRAPhotoErrorViewControllerDelegateBase {};
