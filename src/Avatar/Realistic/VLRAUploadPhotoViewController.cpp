/*
 * Leads both camera events through one delivery helper to the virtual-camera check, which demands
 * the main thread.
 */
#include "Avatar/Realistic/VLRAUploadPhotoViewController.h"

#include "Avatar/Realistic/VLRAEventHook.h"

template class VLRAUploadPhotoViewControllerBase<VLRAUploadPhotoViewControllerTraits>;

void VLRAUploadPhotoViewController::onCameraSelectedChanged() {
  VLRADeliverOnMain<VLVideoEventProtocol>(
      *this, [](VLRAUploadPhotoViewController& step) { step.showVirtualCameraNotSupportedTipIfNeed(); });
}

// The status is dropped because the check asks the backend for the current state.
void VLRAUploadPhotoViewController::onCameraStatusChanged(long) {
  VLRADeliverOnMain<VLVideoEventProtocol>(
      *this, [](VLRAUploadPhotoViewController& step) { step.showVirtualCameraNotSupportedTipIfNeed(); });
}
