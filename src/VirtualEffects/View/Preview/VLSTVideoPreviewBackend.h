#pragma once

#include <memory>
#include <optional>

#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

class NSView;
class VLPSRender;
class VLSTVideoPreviewController;

// The settings service's default scene as a preview's back end: the
// service draws the camera into the view through a render wrapper that
// lives from a start to the next stop.
class VLSTVideoPreviewBackend {
 public:
  // The controller over this backend, whose name its lines carry.
  using Controller = VLSTVideoPreviewController;
  // The service's own camera events are followed instead (the controller).
  static constexpr bool kFollowsCameraStatus = false;

  // Unavailable when no wrapper can be made for the view.
  VLVideoPreviewStart start(const std::shared_ptr<NSView>& view, const VLVideoPreviewLog& log);
  // Always succeeds: the view's render is released when the render manager
  // is there, and the wrapper is dropped.
  bool stop(NSView& view, const VLVideoPreviewLog& log);
  void viewSizeChanged(NSView& view);
  // The camera manager's state (1: a camera can be shown, 0: none can);
  // nullopt without the video agent or its camera manager.
  static std::optional<int> cameraState();
  // Scene 1's context, which posts the service's camera events.
  static const void* eventSender();
  // The wrapper the service draws through; nil while idle.

  const std::shared_ptr<VLPSRender>& psRender() const { return psRender_; }
  void setPsRender(std::shared_ptr<VLPSRender> render) { psRender_ = std::move(render); }

 private:
  std::shared_ptr<VLPSRender> psRender_;
};
