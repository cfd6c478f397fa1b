#pragma once

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerDelegateBase.h"

class VLRAPhotoErrorViewControllerDelegate : public VLRAPhotoErrorViewControllerDelegateBase {};
