#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSGeometry.h"
#include "VirtualEffects/View/Preview/VLVEEventHandlingView.h"
#include "VirtualEffects/View/Preview/VLVEVideoPreviewBackend.h"

class IBskVideoAPI;
class IVLVirtualEffectsMgrBase;
class NSView;
class VLVEVideoPreviewController;

// The meeting's side of the effects-page preview: rotation and mirror on
// the conference video interface, the key colour in its background record,
// picking told to the meeting's video manager, and the meeting window's
// facts. Rotation and the key colour go to the session the preview started
// with; the button's look and label read the current one.
struct VLVEEffectsPreviewBackend {
  // The controller over this backend, whose name its lines carry.
  using Controller = VLVEVideoPreviewController;
  static constexpr bool kPostsPreviewClosed = true;
  using PreviewBackend = VLVEVideoPreviewBackend;
  using EventHandlingView = VLVEEventHandlingView;
  using EventHandlingViewDelegate = VLVEEventHandlingViewDelegate;

  static std::shared_ptr<IVLVirtualEffectsMgrBase> manager();
  // nullopt without the current session's video interface.
  static std::optional<bool> isMirrorMyVideo();
  static std::optional<std::uint32_t> labelRotation(NSView& view);

  // What a rotate click turns: the started session's interface, or none.
  using RotationTarget = IBskVideoAPI*;
  static RotationTarget rotationTarget(const PreviewBackend& preview, NSView& view);
  static std::uint32_t rotation(RotationTarget target, NSView& view);
  static void setRotation(RotationTarget target, NSView& view, std::uint32_t rotation);
  // The camera shown in the view; empty when none.
  static std::string cameraID(RotationTarget target, NSView& view);
  static void saveRotation(RotationTarget target, const std::string& cameraID, std::uint32_t rotation);

  // The colour of the camera picture at a point of the view (top-left
  // origin) becomes the key colour, green-screen keying on; the record is
  // written back even when the view has no render.
  static void writeKeyColour(const PreviewBackend& preview, NSView& view, NSPoint point);
  static void setPickColorEnabled(bool enabled);

  static bool isVideoEnableAlphaMask();
  static bool isVideoCutout();
  static bool isImmersiveDisableVB();
};
