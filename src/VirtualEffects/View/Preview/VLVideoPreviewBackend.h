#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "AppKit/NSGeometry.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

class IVLVirtualEffectsMgrBase;
class NSView;

// What a camera preview asks of its process: the meeting's conference
// (VLVEVideoPreviewBackend) or the settings service's scene 1
// (VLSTVideoPreviewBackend). One per preview, made with it; every call
// looks its interface up anew.
class VLVideoPreviewBackend {
 public:
  virtual ~VLVideoPreviewBackend() = default;

  // The preview in a view.
  virtual VLVideoPreviewStart start(const std::shared_ptr<NSView>& view, const VLVideoPreviewLog& log) = 0;
  virtual bool stop(NSView& view, const VLVideoPreviewLog& log) = 0;
  virtual void viewSizeChanged(NSView& view) = 0;

  // The effects page's preview. Whether picking is on is the effects manager's.
  virtual std::shared_ptr<IVLVirtualEffectsMgrBase> effectsManager() = 0;
  // nullopt without the interface that knows.
  virtual std::optional<bool> isMirrorMyVideo() = 0;
  // The rotation the button's label reads; nullopt without the camera's interface.
  virtual std::optional<std::uint32_t> labelRotation(NSView& view) = 0;
  // Turns the camera shown in the view to next(its rotation), kept for that
  // camera when it is known; NO when nothing can turn.
  virtual bool turnPreview(NSView& view, std::uint32_t (*next)(std::uint32_t)) = 0;
  // The colour of the camera picture at a point of the view (top-left
  // origin) becomes the key colour.
  virtual void writeKeyColour(NSView& view, NSPoint point) = 0;
  virtual void setPickColorEnabled(bool enabled) = 0;
  // The meeting window's facts.
  virtual bool isVideoEnableAlphaMask() = 0;
  virtual bool isVideoCutout() = 0;
  virtual bool isImmersiveDisableVB() = 0;
};
