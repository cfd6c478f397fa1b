#include "SettingsServiceClient/VLPSContextMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSContextSink.h"
#include "ps/IPSContext.h"

VLPSContextMgr::VLPSContextMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSContextMgr::~VLPSContextMgr() { unregisterSink(); }

std::shared_ptr<VLPSContextMgr> VLPSContextMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->contextMgr(); }

std::shared_ptr<VLPSContextMgr> VLPSContextMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->contextMgr(); }

void VLPSContextMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsContext());
}

void VLPSContextMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsContext(); });
}
