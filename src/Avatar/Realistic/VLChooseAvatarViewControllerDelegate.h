#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerDelegateBase.h"

// The meeting process's name for the appearance choice step's delegate.
class VLChooseAvatarViewControllerDelegate : public VLChooseAvatarViewControllerDelegateBase {};
