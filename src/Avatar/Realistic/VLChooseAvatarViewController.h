#pragma once

#include "Avatar/Realistic/VLChooseAvatarViewControllerBase.h"
#include "Avatar/Realistic/VLChooseAvatarViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAConferenceBackend.h"

// The meeting process's appearance choice step.
struct VLChooseAvatarViewControllerTraits {
  using Delegate = VLChooseAvatarViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLChooseAvatarViewController : public VLChooseAvatarViewControllerBase<VLChooseAvatarViewControllerTraits> {};

extern template class VLChooseAvatarViewControllerBase<VLChooseAvatarViewControllerTraits>;
