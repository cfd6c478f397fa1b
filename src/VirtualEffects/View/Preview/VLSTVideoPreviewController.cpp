/*
 * Registers for the service's camera events while the view is on screen and turns them into
 * preview switches. An event is queued to the main thread, where followCameraState() asks the
 * backend for the camera manager's state as it is by then and hands the switch to the base
 * controller.
 */
#include "VirtualEffects/View/Preview/VLSTVideoPreviewController.h"

#include "Dispatch/Dispatch.h"

namespace {
constexpr int kCameraShown = 1;
constexpr int kNoCamera = 0;
}  // namespace

void VLSTVideoPreviewController::viewWillAppear() {
  VLVideoPreviewControllerCore::viewWillAppear();
  VLRouterCenter::shared().registerTartget<VLPSVideoStatusProtocol>(strongSelf(this),
                                                                    VLSTVideoPreviewBackend::eventSender());
  followingCameras_ = true;
}

void VLSTVideoPreviewController::viewWillDisappear() {
  VLVideoPreviewControllerCore::viewWillDisappear();
  VLRouterCenter::shared().unregisterTartget<VLPSVideoStatusProtocol>(this);
  followingCameras_ = false;
}

// Both arrive on the service's thread.
void VLSTVideoPreviewController::psVideoDeviceAdded(const std::shared_ptr<VLPSDevice>&) {
  // The block holds a weak reference, so a queued event neither keeps the controller alive nor
  // touches one already destroyed.
  dispatch_async(dispatch_get_main_queue(), [weak = weakSelf(this)] {
    if (auto self = weak.lock()) self->followCameraState(true);
  });
}

void VLSTVideoPreviewController::psVideoDeviceRemovedForCurrentDevice(bool) {
  dispatch_async(dispatch_get_main_queue(), [weak = weakSelf(this)] {
    if (auto self = weak.lock()) self->followCameraState(false);
  });
}

void VLSTVideoPreviewController::followCameraState(bool added) {
  VL_CHECK_MAIN_THREAD();
  if (!followingCameras_ || !isInVisibleWindow()) return;
  auto state = VLSTVideoPreviewBackend::cameraState();
  if (!state) return;
  // Also while previewing: the repeat is logged.
  if (added && *state == kCameraShown) setPreviewing(true);
  // Removing one of two cameras leaves the state at 1, so the preview keeps running.
  if (!added && *state == kNoCamera) setPreviewing(false);
}
