#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerDelegateBase.h"

// The main process's name for the appearance choice step's delegate.
class VLSTRealisticAvatarChooseAvatarViewControllerDelegate : public VLChooseAvatarViewControllerDelegateBase {};
