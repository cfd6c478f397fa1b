#pragma once

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerDelegateBase.h"
#include "Avatar/Realistic/VLRAOutfitModel.h"

// The meeting process's outfit-step delegate.
class VLRAChooseOutfitViewControllerDelegate : public VLRAChooseOutfitViewControllerDelegateBase<VLRAOutfitModel> {};
