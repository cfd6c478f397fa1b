#pragma once

#include <memory>
#include <optional>

#include "Plover/CStringT.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

class NSView;
class VLPSRender;
class VLSTVideoPreviewController;
class VLSTVirtualEffectsVideoPreviewController;
class VLSTVirtualEffectsEventHandlingView;
class VLSTVirtualEffectsEventHandlingViewDelegate;
namespace ps {
class IPSVideoDeviceController;
}

// The settings service's default scene as a preview's back end: the
// service draws the camera into the view through a render wrapper that
// lives from a start to the next stop. On the effects page: rotation on the
// previewed camera's controller, kept per camera by the service; mirror
// from the video configuration; the key colour picked from the view's
// render into scene 1's background; picking told to the meeting processes
// on the bus; the meeting's facts as the main effects manager heard them.
class VLSTVideoPreviewBackend : public VLVideoPreviewBackend {
 public:
  // The controllers over this backend, whose names their lines carry.
  using Controller = VLSTVideoPreviewController;
  using EffectsController = VLSTVirtualEffectsVideoPreviewController;
  using EventHandlingView = VLSTVirtualEffectsEventHandlingView;
  using EventHandlingViewDelegate = VLSTVirtualEffectsEventHandlingViewDelegate;
  // The service's own camera events are followed instead (the controller).
  static constexpr bool kFollowsCameraStatus = false;
  // The main page posts "kVBSettingPreviewClosed" itself.
  static constexpr bool kPostsPreviewClosed = false;

  // Unavailable when no wrapper can be made for the view.
  VLVideoPreviewStart start(const std::shared_ptr<NSView>& view, const VLVideoPreviewLog& log) override;
  // Always succeeds: the view's render is released when the render manager
  // is there, and the wrapper is dropped.
  bool stop(NSView& view, const VLVideoPreviewLog& log) override;
  void viewSizeChanged(NSView& view) override;

  std::shared_ptr<IVLVirtualEffectsMgrBase> effectsManager() override;
  // nullopt without the video agent or its configuration.
  std::optional<bool> isMirrorMyVideo() override;
  // nullopt without the previewed camera's controller.
  std::optional<std::uint32_t> labelRotation(NSView& view) override;
  // The previewed camera; the rotation is kept only with the video configuration.
  bool turnPreview(NSView& view, std::uint32_t (*next)(std::uint32_t)) override;
  // Nothing without the render manager, nothing written without the
  // background configuration; keying by colour.
  void writeKeyColour(NSView& view, NSPoint point) override;
  // Published to the meeting processes.
  void setPickColorEnabled(bool enabled) override;
  bool isVideoEnableAlphaMask() override;
  bool isVideoCutout() override;
  bool isImmersiveDisableVB() override;

  // The camera shown in the view: the camera manager's controller of the
  // camera feeding the view's render, else of scene 1's current camera;
  // null without the video agent or its camera manager, the id then left
  // untouched. The id is empty when the render names no camera.
  static ps::IPSVideoDeviceController* previewDeviceController(NSView& view, Bsk::CStringT<char>* deviceID);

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
