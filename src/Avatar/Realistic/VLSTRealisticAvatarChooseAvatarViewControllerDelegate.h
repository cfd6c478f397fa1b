#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerDelegateBase.h"

// The main process's appearance-step delegate.
class VLSTRealisticAvatarChooseAvatarViewControllerDelegate : public VLChooseAvatarViewControllerDelegateBase {};
