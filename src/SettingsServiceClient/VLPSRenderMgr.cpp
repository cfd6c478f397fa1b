#include "SettingsServiceClient/VLPSRenderMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSRenderSink.h"
#include "ps/IPSRenderMgr.h"

VLPSRenderMgr::VLPSRenderMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSRenderMgr::~VLPSRenderMgr() { unregisterSink(); }

std::shared_ptr<VLPSRenderMgr> VLPSRenderMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->renderMgr(); }

std::shared_ptr<VLPSRenderMgr> VLPSRenderMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->renderMgr(); }

void VLPSRenderMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsRenderMgr(), scene());
}

void VLPSRenderMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsRenderMgr(); });
}
