/*
 * Fits the shared photo preview page to the main process by naming its delegate and tip view
 * types; the page class adds no behaviour.
 */
#pragma once

#include "Avatar/Realistic/VLRAPhotoPreviewViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarImageLabelView.h"
#include "Avatar/Realistic/VLSTRealisticAvatarPhotoPreviewViewControllerDelegate.h"

struct VLSTRealisticAvatarPhotoPreviewViewControllerTraits {
  using Delegate = VLSTRealisticAvatarPhotoPreviewViewControllerDelegate;
  using Tip = VLSTRealisticAvatarImageLabelView;
};

// The main process's photo preview.
class VLSTRealisticAvatarPhotoPreviewViewController
    : public VLRAPhotoPreviewViewControllerBase<VLSTRealisticAvatarPhotoPreviewViewControllerTraits> {};

// Including files do not compile the base's non-inline members, so exactly one source file must
// hold the matching explicit instantiation.
extern template class VLRAPhotoPreviewViewControllerBase<VLSTRealisticAvatarPhotoPreviewViewControllerTraits>;
