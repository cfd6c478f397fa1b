#pragma once

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAConferenceBackend.h"

// The meeting process's outfit step.
struct VLRAChooseOutfitViewControllerTraits {
  using Delegate = VLRAChooseOutfitViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLRAChooseOutfitViewController : public VLRAChooseOutfitViewControllerBase<VLRAChooseOutfitViewControllerTraits> {
};

extern template class VLRAChooseOutfitViewControllerBase<VLRAChooseOutfitViewControllerTraits>;
