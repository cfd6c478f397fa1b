/*
 * Declares the meeting process's photo preview on the shared template.
 */
#pragma once

#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase.h"
#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerDelegate.h"

struct VLRAPhotoPreviewViewControllerTraits {
  using Delegate = VLRAPhotoPreviewViewControllerDelegate;
  using Tip = VLRAImageLabelView;
};

// The meeting process's photo preview.
class VLRAPhotoPreviewViewController : public VLRAPhotoPreviewViewControllerBase<VLRAPhotoPreviewViewControllerTraits> {};

// Pairs with the instantiation in the .cpp; if that were dropped, code using this class would fail
// to link.
extern template class VLRAPhotoPreviewViewControllerBase<VLRAPhotoPreviewViewControllerTraits>;
