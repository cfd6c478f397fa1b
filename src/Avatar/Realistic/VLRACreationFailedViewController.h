/*
 * Names the delegate and tip view of the meeting process's creation-failed step, and declares the
 * template's instantiation extern so that including files leave the out-of-line bodies to one
 * explicit instantiation.
 */
#pragma once

#include "Avatar/Realistic/VLRACreationFailedViewControllerBase.h"
#include "Avatar/Realistic/VLRACreationFailedViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAImageLabelView.h"

struct VLRACreationFailedViewControllerTraits {
  using Delegate = VLRACreationFailedViewControllerDelegate;
  using Tip = VLRAImageLabelView;
};

// The meeting process's creation-failed step.
class VLRACreationFailedViewController : public VLRACreationFailedViewControllerBase<VLRACreationFailedViewControllerTraits> {};

extern template class VLRACreationFailedViewControllerBase<VLRACreationFailedViewControllerTraits>;
