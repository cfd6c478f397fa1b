#include "SettingsServiceClient/VLPSMediaClient.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMediaClientDeviceProxy.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSMediaClient.h"

VLPSMediaClient::VLPSMediaClient(VLPSScene scene) : VLPSObject(scene) {}

// The service is not told: by then it no longer asks (the proxy dies with the process).
VLPSMediaClient::~VLPSMediaClient() = default;

std::shared_ptr<VLPSMediaClient> VLPSMediaClient::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->mediaClient();
}

std::shared_ptr<VLPSMediaClient> VLPSMediaClient::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->mediaClient();
}

void VLPSMediaClient::setupProxy() {
  auto* client = appMgr()->ipsMediaClient();
  if (!client) return;
  if (!proxy_) proxy_ = std::make_unique<VLPSMediaClientDeviceProxy>();
  client->SetDeviceProxy(proxy_.get());
}
