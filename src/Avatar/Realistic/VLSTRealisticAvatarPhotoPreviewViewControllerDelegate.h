#pragma once

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerDelegateBase.h"

// The main process's name for the photo preview step's delegate.
class VLSTRealisticAvatarPhotoPreviewViewControllerDelegate : public VLRAPhotoPreviewViewControllerDelegateBase {};
