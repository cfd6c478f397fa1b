/*
 * Declares the meeting process's photo error step on the shared template.
 */
#pragma once

#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerBase.h"
#include "Avatar/Realistic/VLRAPhotoErrorViewControllerDelegate.h"

struct VLRAPhotoErrorViewControllerTraits {
  using Delegate = VLRAPhotoErrorViewControllerDelegate;
  using Tip = VLRAImageLabelView;
};

// The meeting process's photo error step.
class VLRAPhotoErrorViewController : public VLRAPhotoErrorViewControllerBase<VLRAPhotoErrorViewControllerTraits> {};

// Files that include this don't instantiate the bodies again; they link to those from the .cpp.
extern template class VLRAPhotoErrorViewControllerBase<VLRAPhotoErrorViewControllerTraits>;
