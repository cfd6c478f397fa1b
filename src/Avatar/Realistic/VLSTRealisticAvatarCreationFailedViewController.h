#pragma once

#include "Avatar/Realistic/VLRACreationFailedViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCreationFailedViewControllerDelegate.h"
#include "Avatar/Realistic/VLSTRealisticAvatarImageLabelView.h"

struct VLSTRealisticAvatarCreationFailedViewControllerTraits {
  using Delegate = VLSTRealisticAvatarCreationFailedViewControllerDelegate;
  using Tip = VLSTRealisticAvatarImageLabelView;
};

// The main process's creation-failed step.
class VLSTRealisticAvatarCreationFailedViewController
    : public VLRACreationFailedViewControllerBase<VLSTRealisticAvatarCreationFailedViewControllerTraits> {};

extern template class VLRACreationFailedViewControllerBase<VLSTRealisticAvatarCreationFailedViewControllerTraits>;
