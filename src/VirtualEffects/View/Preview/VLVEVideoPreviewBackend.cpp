/*
 * Runs the preview on a conference session's video interface. start() stores the current session,
 * and stop() and size changes go through that stored one until a successful stop drops it. The
 * results tell the controller whether its previewing state may change.
 */
#include "VirtualEffects/View/Preview/VLVEVideoPreviewBackend.h"

#include "AppKit/NSView.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"

namespace {
// The flags the meeting expects with a settings preview.
constexpr int kStartFlags[] = {1, 0};
constexpr int kStopFlags[] = {0, 1, 1};
constexpr int kViewSizeChanged = 6;
constexpr int kCameraRunning = 1;

// A null session, helper or interface ends in null, so callers have one check to make.
IBskVideoAPI* videoApiOf(const std::shared_ptr<VLConfSession>& session) {
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}
void* viewHandle(NSView& view) { return &view; }
}  // namespace

IBskVideoAPI* VLVEVideoPreviewBackend::startedVideoApi() const { return videoApiOf(confSession_); }
IBskVideoAPI* VLVEVideoPreviewBackend::currentVideoApi() { return videoApiOf(VLConfSession::currentSession()); }

VLVideoPreviewStart VLVEVideoPreviewBackend::start(const std::shared_ptr<NSView>& preview,
                                                   const VLVideoPreviewLog& log) {
  // Kept even when it has no interface: a later stop goes through it.
  confSession_ = VLConfSession::currentSession();
  auto* api = startedVideoApi();
  if (!api) {
    log("pVideoApi == nil, self=" + log.self);
    return VLVideoPreviewStart::Unavailable;
  }
  auto& view = *preview;
  // Nonzero means the device started; zero falls through to the refusal below.
  if (api->StartPreviewDevice(viewHandle(view), kStartFlags[0], kStartFlags[1]) != 0)
    return VLVideoPreviewStart::Started;
  log("StartPreviewDevice failed");
  // The refused start is undone on the same view, but the view is not released and the session
  // stays stored.
  api->StopPreviewDevice(viewHandle(view), kStopFlags[0], kStopFlags[1], kStopFlags[2]);
  return VLVideoPreviewStart::Refused;
}

bool VLVEVideoPreviewBackend::stop(NSView& view, const VLVideoPreviewLog& log) {
  // Both early returns leave the session as it is, and false makes the controller keep its
  // previewing state, so a later stop can try again.
  if (!confSession_) {
    log("self.confSession == nil, self=" + log.self);
    return false;
  }
  auto* api = startedVideoApi();
  if (!api) {
    log("pVideoApi == nil, self=" + log.self);
    return false;
  }
  api->StopPreviewDevice(viewHandle(view), kStopFlags[0], kStopFlags[1], kStopFlags[2]);
  api->ReleaseView(viewHandle(view));
  // Dropped last, because the interface used above is reached through this session.
  confSession_.reset();
  return true;
}

void VLVEVideoPreviewBackend::viewSizeChanged(NSView& view) {
  // Before a start and after a stop there is no stored session, so a resize does nothing.
  if (auto* api = startedVideoApi()) api->HandleViewEvent(viewHandle(view), kViewSizeChanged, 0, 0, 0);
}

bool VLVEVideoPreviewBackend::isCameraRunning() {
  auto* api = currentVideoApi();
  return api && api->IsVideoDeviceRunning() == kCameraRunning;
}
