#pragma once

#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase.h"
#include "Avatar/Realistic/VLSTRAServiceBackend.h"
#include "Avatar/Realistic/VLSTRealisticAvatarUploadPhotoViewControllerDelegate.h"

// The main process's photo step.
struct VLSTRealisticAvatarUploadPhotoViewControllerTraits {
  using Delegate = VLSTRealisticAvatarUploadPhotoViewControllerDelegate;
  using Backend = VLSTRAServiceBackend;
};
class VLSTRealisticAvatarUploadPhotoViewController
    : public VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits> {};

extern template class VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits>;
