/*
 * Starts and stops the camera preview of one view through a render object that is created on the
 * first start and dropped on stop, and reports the camera's state.
 */
#include "VirtualEffects/View/Preview/VLSTVideoPreviewBackend.h"

#include "AppKit/NSView.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSRender.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoDeviceMgr.h"

namespace {
// No resolution preference.
constexpr VLPSResolutionType kAnyResolution = 0;
}  // namespace

VLVideoPreviewStart VLSTVideoPreviewBackend::start(const std::shared_ptr<NSView>& view, const VLVideoPreviewLog& log) {
  // A repeated start reuses the render, so the view argument counts only when none exists; showing
  // another view takes a stop first.
  if (!psRender_) psRender_ = VLPSRender::initWithView(view, VLPSSceneDefault);
  if (!psRender_) {
    log("self.psRender == nil, self=" + log.self);
    return VLVideoPreviewStart::Unavailable;
  }
  psRender_->generateRenderIfNeeded();
  psRender_->startPreviewVideoWithResolutionType(kAnyResolution, false);
  return VLVideoPreviewStart::Started;
}

bool VLSTVideoPreviewBackend::stop(NSView& view, const VLVideoPreviewLog&) {
  // The preview is stopped before the view's render is released, and the release happens even if
  // no start succeeded.
  if (psRender_) psRender_->stopPreviewVideo();
  // The preview is the one caller that releases a view's render.
  if (auto* renders = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsRenderMgr())
    renders->ReleaseVideoWindowRender(&view);
  // Lets the next start build a fresh render.
  psRender_.reset();
  return true;
}

void VLSTVideoPreviewBackend::viewSizeChanged(NSView&) {
  if (psRender_) psRender_->notifyViewSizeChanged();
}

std::optional<int> VLSTVideoPreviewBackend::cameraState() {
  auto* agent = VLPSMgr::appMgrForScene(VLPSSceneDefault)->ipsVideoAgent();
  auto* cameras = agent ? agent->GetVideoDeviceMgr() : nullptr;
  // Keeps an unknown state apart from any number the service reports.
  if (!cameras) return std::nullopt;
  return cameras->GetCameraState();
}

// A bare address for identifying the sender; it does not keep the context alive.
const void* VLSTVideoPreviewBackend::eventSender() { return VLPSMgr::sceneContextForScene(VLPSSceneDefault).get(); }
