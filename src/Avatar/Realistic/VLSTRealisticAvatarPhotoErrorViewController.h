/*
 * Fits the shared photo error page to the main process by naming its delegate and tip view types;
 * the page class adds nothing of its own.
 */
#pragma once

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarImageLabelView.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoErrorViewControllerDelegate.h"

struct VLSTRealisticAvatarPhotoErrorViewControllerTraits {
  using Delegate = VLSTRealisticAvatarPhotoErrorViewControllerDelegate;
  using Tip = VLSTRealisticAvatarImageLabelView;
};

// The main process's photo error step.
class VLSTRealisticAvatarPhotoErrorViewController
    : public VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarPhotoErrorViewControllerTraits> {};

// Including files refer to the one explicit instantiation in the .cpp instead of each compiling
// the members again.
extern template class VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarPhotoErrorViewControllerTraits>;
