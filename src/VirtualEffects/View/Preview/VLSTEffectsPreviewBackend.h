#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSGeometry.h"
#include "Plover/CStringT.h"
#include "VirtualEffects/View/Preview/VLSTVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLSTVirtualEffectsEventHandlingView.h"

class IVLVirtualEffectsMgrBase;
class NSView;
class VLSTVirtualEffectsVideoPreviewController;
namespace ps {
class IPSVideoDeviceController;
}

// The main process's side of the effects-page preview: rotation on the
// previewed camera's controller, kept per camera by the service; mirror
// from the video configuration; the key colour picked from the view's
// render into scene 1's background; picking told to the meeting processes
// on the bus; the meeting's facts as the main effects manager heard them.
struct VLSTEffectsPreviewBackend {
  // The controller over this backend, whose name its lines carry.
  using Controller = VLSTVirtualEffectsVideoPreviewController;
  // The main page posts it itself.
  static constexpr bool kPostsPreviewClosed = false;
  using PreviewBackend = VLSTVideoPreviewBackend;
  using EventHandlingView = VLSTVirtualEffectsEventHandlingView;
  using EventHandlingViewDelegate = VLSTVirtualEffectsEventHandlingViewDelegate;
  // The service's controller of one camera, as the preview hands it on.
  using DeviceController = ps::IPSVideoDeviceController;

  static std::shared_ptr<IVLVirtualEffectsMgrBase> manager();
  // nullopt without the video agent or its configuration.
  static std::optional<bool> isMirrorMyVideo();
  // nullopt without the previewed camera's controller.
  static std::optional<std::uint32_t> labelRotation(NSView& view);

  // The camera shown in the view: the camera manager's controller of the
  // camera feeding the view's render, else of scene 1's current camera;
  // null without the video agent or its camera manager, the id then left
  // untouched. The id is empty when the render names no camera.
  static ps::IPSVideoDeviceController* previewDeviceController(NSView& view, Bsk::CStringT<char>* deviceID);

  // What a rotate click turns: the previewed camera, or none.
  struct RotationTarget {
    ps::IPSVideoDeviceController* controller = nullptr;
    std::string cameraID;
    explicit operator bool() const { return controller != nullptr; }
  };
  static RotationTarget rotationTarget(const PreviewBackend& preview, NSView& view);
  // As the controller reports it; a negative rotation reads as a large one.
  static std::uint32_t rotation(const RotationTarget& target, NSView& view);
  static void setRotation(const RotationTarget& target, NSView& view, std::uint32_t rotation);
  static std::string cameraID(const RotationTarget& target, NSView& view);
  // Only with the video configuration.
  static void saveRotation(const RotationTarget& target, const std::string& cameraID, std::uint32_t rotation);

  // The colour of the view's render at a point (top-left origin) becomes
  // scene 1's key colour, keying by colour; nothing without the render
  // manager, nothing written without the background configuration.
  static void writeKeyColour(const PreviewBackend& preview, NSView& view, NSPoint point);
  // Published to the meeting processes.
  static void setPickColorEnabled(bool enabled);

  static bool isVideoEnableAlphaMask();
  static bool isVideoCutout();
  static bool isImmersiveDisableVB();
};
