#pragma once

#include "Avatar/Realistic/VLRAConferenceBackend.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerBase.h"
#include "Avatar/Realistic/VLRAUploadPhotoViewControllerDelegate.h"

// The meeting process's photo step.
struct VLRAUploadPhotoViewControllerTraits {
  using Delegate = VLRAUploadPhotoViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLRAUploadPhotoViewController : public VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits> {};

extern template class VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits>;
