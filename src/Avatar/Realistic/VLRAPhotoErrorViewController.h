#pragma once

#include "Avatar/Realistic/VLRAConferenceBackend.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerDelegate.h"

// The meeting process's photo error step.
struct VLRAPhotoErrorViewControllerTraits {
  using Delegate = VLRAPhotoErrorViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLRAPhotoErrorViewController : public VLRAPhotoErrorViewControllerBase<VLRAPhotoErrorViewControllerTraits> {};

extern template class VLRAPhotoErrorViewControllerBase<VLRAPhotoErrorViewControllerTraits>;
