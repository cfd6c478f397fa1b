#pragma once

#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoErrorViewControllerDelegate.h"

// The main process's photo error step.
struct VLSTRealisticAvatarPhotoErrorViewControllerTraits {
  using Delegate = VLSTRealisticAvatarPhotoErrorViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarPhotoErrorViewController
    : public VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarPhotoErrorViewControllerTraits> {};

extern template class VLRAPhotoErrorViewControllerBase<VLSTRealisticAvatarPhotoErrorViewControllerTraits>;
