#pragma once

#include <memory>

#include "VirtualEffects/View/Preview/VLVideoPreviewLog.h"

class IBskVideoAPI;
class NSView;
class VLConfSession;
class VLVideoPreviewController;

// The meeting's conference as a preview's back end: the preview runs on the
// video interface of the session current at its start, and stops through
// that session whatever is current by then.
class VLVEVideoPreviewBackend {
 public:
  // The controller over this backend, whose name its lines carry.
  using Controller = VLVideoPreviewController;
  // The host's camera status is followed while the preview is shown.
  static constexpr bool kFollowsCameraStatus = true;

  VLVideoPreviewStart start(const std::shared_ptr<NSView>& view, const VLVideoPreviewLog& log);
  // NO when the started session's interface is out of reach: the preview
  // still runs.
  bool stop(NSView& view, const VLVideoPreviewLog& log);
  void viewSizeChanged(NSView& view);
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
