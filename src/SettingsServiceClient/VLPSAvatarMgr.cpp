#include "SettingsServiceClient/VLPSAvatarMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoAvatarConfigSink.h"
#include "ps/IPSVideo3dAvatarConfig.h"

VLPSAvatarMgr::VLPSAvatarMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSAvatarMgr::~VLPSAvatarMgr() { unregisterSink(); }

std::shared_ptr<VLPSAvatarMgr> VLPSAvatarMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->avatarMgr(); }

std::shared_ptr<VLPSAvatarMgr> VLPSAvatarMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->avatarMgr(); }

void VLPSAvatarMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsVideo3dAvatarConfig());
}

void VLPSAvatarMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsVideo3dAvatarConfig(); });
}
