#include "SettingsServiceClient/VLPSVirtualBackgroundMgr.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSinkRegistration.h"
#include "SettingsServiceClient/VLPSVideoBkgndConfigSink.h"
#include "ps/IPSVideoBkgndConfig.h"

VLPSVirtualBackgroundMgr::VLPSVirtualBackgroundMgr(VLPSScene scene) : VLPSObject(scene) {}

VLPSVirtualBackgroundMgr::~VLPSVirtualBackgroundMgr() { unregisterSink(); }

std::shared_ptr<VLPSVirtualBackgroundMgr> VLPSVirtualBackgroundMgr::defaultShared() { return VLPSMgr::appMgrForScene(VLPSSceneDefault)->virtualBackgroundMgr(); }

std::shared_ptr<VLPSVirtualBackgroundMgr> VLPSVirtualBackgroundMgr::clipsShared() { return VLPSMgr::appMgrForScene(VLPSSceneClips)->virtualBackgroundMgr(); }

void VLPSVirtualBackgroundMgr::registerSink() {
  unregisterSink();
  VLPSAddSink(sink_, appMgr()->ipsVideoBkgndConfig());
}

void VLPSVirtualBackgroundMgr::unregisterSink() {
  VLPSRemoveSink(sink_, [this] { return appMgr()->ipsVideoBkgndConfig(); });
}

void VLPSVirtualBackgroundMgr::setPickColor(const ps::PickColor& color) {
  if (auto* config = appMgr()->ipsVideoBkgndConfig()) config->SetPickColor(color);
}
