#pragma once

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerDelegateBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitModel.h"

// The main process's outfit-step delegate.
class VLSTRealisticAvatarChooseOutfitViewControllerDelegate
    : public VLRAChooseOutfitViewControllerDelegateBase<VLSTRealisticAvatarOutfitModel> {};
