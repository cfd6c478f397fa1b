#pragma once

#include "VirtualEffects/View/Preview/VLSTEffectsPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"
#include "VirtualEffects/View/Preview/VLVirtualEffectsVideoPreviewCore.h"

extern template class VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewController, VLSTEffectsPreviewBackend>;

// The main process's preview at the top of the Background & Effects page.
class VLSTVirtualEffectsVideoPreviewController
    : public VLVirtualEffectsVideoPreviewCore<VLSTVideoPreviewController, VLSTEffectsPreviewBackend> {
 public:
  // The controller of the camera in the preview (see the backend); the id
  // it was found by goes to deviceID when given.
  VLSTEffectsPreviewBackend::DeviceController* previewDeviceControllerWithDeviceId(Bsk::CStringT<char>* deviceID) {
    return VLSTEffectsPreviewBackend::previewDeviceController(*videoPreview(), deviceID);
  }
};
