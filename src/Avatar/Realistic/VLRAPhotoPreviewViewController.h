#pragma once

#include "Avatar/Realistic/VLRAConferenceBackend.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerDelegate.h"

// The meeting process's photo preview step.
struct VLRAPhotoPreviewViewControllerTraits {
  using Delegate = VLRAPhotoPreviewViewControllerDelegate;
  using Backend = VLRAConferenceBackend;
};
class VLRAPhotoPreviewViewController : public VLRAPhotoPreviewViewControllerBase<VLRAPhotoPreviewViewControllerTraits> {
};

extern template class VLRAPhotoPreviewViewControllerBase<VLRAPhotoPreviewViewControllerTraits>;
