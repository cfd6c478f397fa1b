#include "SettingsServiceClient/VLPSShareMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSShareCaptureMgrSink.h"
#include "ps/IPSShareAgent.h"
#include "ps/IPSShareCaptureMgr.h"

VLPSShareMgr::VLPSShareMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSShareMgr::~VLPSShareMgr() { unregisterSink(); }

std::shared_ptr<VLPSShareMgr> VLPSShareMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->shareMgr(); }

std::shared_ptr<VLPSShareMgr> VLPSShareMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->shareMgr(); }

ps::IPSShareCaptureMgr* VLPSShareMgr::shareCaptureMgr() const {
  auto* agent = appMgr()->ipsShareAgent();
  return agent ? agent->GetShareCaptureMgr() : nullptr;
}

void VLPSShareMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, shareCaptureMgr());
}

void VLPSShareMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return shareCaptureMgr(); });
}
