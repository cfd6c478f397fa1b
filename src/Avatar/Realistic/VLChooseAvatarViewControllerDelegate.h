#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerDelegateBase.h"

// The meeting process's appearance-step delegate.
class VLChooseAvatarViewControllerDelegate : public VLChooseAvatarViewControllerDelegateBase {};
