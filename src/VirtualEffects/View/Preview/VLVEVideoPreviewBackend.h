#pragma once

#include <memory>

#include "VirtualEffects/View/Preview/VLVideoPreviewBackend.h"
#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

class IBskVideoAPI;
class NSView;
class VLConfSession;
class VLVideoPreviewController;
class VLVEVideoPreviewController;
class VLVEEventHandlingView;
class VLVEEventHandlingViewDelegate;

// The meeting's conference as a preview's back end: the preview runs on the
// video interface of the session current at its start, and stops through
// that session whatever is current by then. On the effects page: rotation
// and mirror on the conference video interface, the key colour in its
// background record, picking told to the meeting's video manager, and the
// meeting window's facts. Rotation and the key colour go to the session the
// preview started with; the button's look and label read the current one.
class VLVEVideoPreviewBackend : public VLVideoPreviewBackend {
 public:
  // The controllers over this backend, whose names their lines carry.
  using Controller = VLVideoPreviewController;
  using EffectsController = VLVEVideoPreviewController;
  using EventHandlingView = VLVEEventHandlingView;
  using EventHandlingViewDelegate = VLVEEventHandlingViewDelegate;
  // The host's camera status is followed while the preview is shown.
  static constexpr bool kFollowsCameraStatus = true;
  // The effects page's preview posts "kVBSettingPreviewClosed" as it goes.
  static constexpr bool kPostsPreviewClosed = true;

  VLVideoPreviewStart start(const std::shared_ptr<NSView>& view, const VLVideoPreviewLog& log) override;
  // NO when the started session's interface is out of reach: the preview
  // still runs.
  bool stop(NSView& view, const VLVideoPreviewLog& log) override;
  void viewSizeChanged(NSView& view) override;

  std::shared_ptr<IVLVirtualEffectsMgrBase> effectsManager() override;
  // nullopt without the current session's video interface.
  std::optional<bool> isMirrorMyVideo() override;
  std::optional<std::uint32_t> labelRotation(NSView& view) override;
  // On the started session's interface.
  bool turnPreview(NSView& view, std::uint32_t (*next)(std::uint32_t)) override;
  // The record is written back even when the view has no render.
  void writeKeyColour(NSView& view, NSPoint point) override;
  void setPickColorEnabled(bool enabled) override;
  bool isVideoEnableAlphaMask() override;
  bool isVideoCutout() override;
  bool isImmersiveDisableVB() override;

  // YES while the current session's camera runs.
  static bool isCameraRunning();

  // The session taken at the last start; nil once stopped.
  const std::shared_ptr<VLConfSession>& confSession() const { return confSession_; }
  void setConfSession(std::shared_ptr<VLConfSession> session) { confSession_ = std::move(session); }
  // The stored session's video interface, and the current session's.
  IBskVideoAPI* startedVideoApi() const;
  static IBskVideoAPI* currentVideoApi();

 private:
  std::shared_ptr<VLConfSession> confSession_;
};
