#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewControllerCore.h"

// Made once, in VLSTVideoPreviewCopy.cpp.
extern template class VLVideoPreviewControllerCore<VLSTVideoPreviewBackend>;

// The main process's camera preview, drawn by the settings service's
// default scene. Besides the module's camera events it follows the
// service's cameras being plugged in and out while its window is visible.
// The effects page's preview and the realistic-avatar screens embed it.
// Main thread only, but for the service's camera events, which it hands
// to the main queue before anything else.
class VLSTVideoPreviewController : public VLVideoPreviewControllerCore<VLSTVideoPreviewBackend>,
                                   public VLPSVideoStatusProtocol {
 public:
  // Adds the service's scene-1 camera events to the router targets.
  void viewWillAppear() override;
  void viewWillDisappear() override;

  // A camera plugged in starts the preview when the camera manager can show
  // one; a camera removed stops it when it can show none. Which camera was
  // removed does not matter.
  void psVideoDeviceAdded(const std::shared_ptr<VLPSDevice>& device) override;
  void psVideoDeviceRemovedForCurrentDevice(bool wasCurrent) override;

 private:
  void followCameraState(bool added);
  // An event queued before the view went away finds it gone.
  bool followingCameras_ = false;
};
