#pragma once

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerDelegateBase.h"

// The meeting process's name for the photo preview step's delegate.
class VLRAPhotoPreviewViewControllerDelegate : public VLRAPhotoPreviewViewControllerDelegateBase {};
