#pragma once

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerDelegateBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitModel.h"

// The main process's name for the outfit step's delegate.
class VLSTRealisticAvatarChooseOutfitViewControllerDelegate
    : public VLRAChooseOutfitViewControllerDelegateBase<VLSTRealisticAvatarOutfitModel> {};
