/*
 * Reaches the share annotation interface of one scene and keeps a sink registered on it. The
 * interface is looked up through the scene's app manager on each use and is not stored, so the
 * calls here do nothing, or answer false, while it is unavailable.
 */
#include "SettingsServiceClient/VLPSAnnotationMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSShareAnnoMgrSink.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "ps/IPSShareAgent.h"
#include "ps/IPSShareAnnoMgr.h"
#include "ps/IPSShareCaptureMgr.h"

VLPSAnnotationMgr::VLPSAnnotationMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSAnnotationMgr::~VLPSAnnotationMgr() { unregisterSink(); }

std::shared_ptr<VLPSAnnotationMgr> VLPSAnnotationMgr::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->annotationMgr();
}

std::shared_ptr<VLPSAnnotationMgr> VLPSAnnotationMgr::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->annotationMgr();
}

// Walks share agent, capture manager, annotation manager, and gives null at the first missing
// step. Asking for the agent may set the service up.
ps::IPSShareAnnoMgr* VLPSAnnotationMgr::annoMgr() const {
  auto* agent = appMgr()->ipsShareAgent();
  auto* capture = agent ? agent->GetShareCaptureMgr() : nullptr;
  return capture ? capture->GetShareAnnoMgr() : nullptr;
}

void VLPSAnnotationMgr::registerSink() {
  // Dropping the old sink first keeps a repeated call from registering twice.
  unregisterSink();
  VLPSAddSink(sink_, annoMgr());
}

void VLPSAnnotationMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return annoMgr(); });
}

namespace {
constexpr std::int32_t kClearAllAnnotations = 8;
}  // namespace

bool VLPSAnnotationMgr::isAnnoToolbarShown() {
  auto* anno = annoMgr();
  return anno && anno->IsAnnoToolbarShown() == 1;
}

void VLPSAnnotationMgr::showOrHideAnnoToolbar(bool show) {
  if (auto* anno = annoMgr()) anno->ShowOrHideAnnoToolbar(show);
}

void VLPSAnnotationMgr::clearAllAnnotation() {
  if (auto* anno = annoMgr()) anno->ClearAnnotations({kClearAllAnnotations, 0, 0});
}
