/*
 * Instantiates the photo step's base for the main process and answers a camera change by
 * re-evaluating the virtual camera tip on the main queue.
 */
#include "Avatar/Realistic/VLSTRealisticAvatarUploadPhotoViewController.h"

#include "Avatar/Realistic/VLRAEventHook.h"

template class VLRAUploadPhotoViewControllerBase<VLSTRealisticAvatarUploadPhotoViewControllerTraits>;

void VLSTRealisticAvatarUploadPhotoViewController::psVideoDeviceChanged() {
  VLRADeliverOnMain<VLPSVideoStatusProtocol>(*this, [](VLSTRealisticAvatarUploadPhotoViewController& step) {
    step.showVirtualCameraNotSupportedTipIfNeed();
  });
}
