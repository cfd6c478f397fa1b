#pragma once

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoPreviewViewControllerDelegate.h"

// The main process's photo preview step.
struct VLSTRealisticAvatarPhotoPreviewViewControllerTraits {
  using Delegate = VLSTRealisticAvatarPhotoPreviewViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarPhotoPreviewViewController
    : public VLRAPhotoPreviewViewControllerBase<VLSTRealisticAvatarPhotoPreviewViewControllerTraits> {};

extern template class VLRAPhotoPreviewViewControllerBase<VLSTRealisticAvatarPhotoPreviewViewControllerTraits>;
