#pragma once

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerDelegateBase.h"

class VLRAPhotoPreviewViewControllerDelegate : public VLRAPhotoPreviewViewControllerDelegateBase {};
