#pragma once

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerDelegateBase.h"
#include "Avatar/Realistic/VLRAOutfitModel.h"

// The meeting process's name for the outfit step's delegate.
class VLRAChooseOutfitViewControllerDelegate : public VLRAChooseOutfitViewControllerDelegateBase<VLRAOutfitModel> {};
