/*
 * Asks the service's media client what this machine supports and passes readiness notices to it.
 * The client is fetched on every call; without it queries answer 0 or false and notices are
 * dropped. The one thing kept here is the device proxy, which setupProxy() hands to the service as
 * a raw pointer while this object remains its owner.
 */
#include "SettingsServiceClient/VLPSMediaClient.h"

#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSConversions.h"
#include "SettingsServiceClient/VLPSMediaClientDeviceProxy.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSMediaClient.h"

namespace {
// The capability queries' option; its meaning is the service's.
constexpr std::int32_t kDefaultCapabilityOption = 0;
}  // namespace

VLPSMediaClient::VLPSMediaClient(VLPSScene scene) : VLPSObject(scene) {}

// The service is not told: by then it no longer asks (the proxy dies with the process).
VLPSMediaClient::~VLPSMediaClient() = default;

std::shared_ptr<VLPSMediaClient> VLPSMediaClient::defaultShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneDefault)->mediaClient();
}

std::shared_ptr<VLPSMediaClient> VLPSMediaClient::clipsShared() {
  return VLPSMgr::appMgrForScene(VLPSSceneClips)->mediaClient();
}

// Without a client nothing is created, so the call has to be repeated once one exists. A repeat
// reuses the present proxy, which keeps the pointer given to the service the same.
void VLPSMediaClient::setupProxy() {
  auto* client = appMgr()->ipsMediaClient();
  if (!client) return;
  if (!proxy_) proxy_ = std::make_unique<VLPSMediaClientDeviceProxy>();
  client->SetDeviceProxy(proxy_.get());
}

// Only stores the proxy. The service learns of it from a later setupProxy(), which then uses it
// instead of creating a default one.
void VLPSMediaClient::setProxy(std::unique_ptr<VLPSMediaClientDeviceProxy> proxy) { proxy_ = std::move(proxy); }

std::uint64_t VLPSMediaClient::supportResolutions() {
  auto* client = appMgr()->ipsMediaClient();
  // Handed on as the service gives it, without the table check that the recommended resolution
  // goes through.
  return client ? client->GetSupportResolutions() : 0;
}

VLPSResolutionType VLPSMediaClient::getRecommendedRecordResolution() {
  auto* client = appMgr()->ipsMediaClient();
  // A value outside the table becomes 0, the same answer as without a client.
  return client ? vlResolutionFromPSResolution(client->GetRecommendedRecordResolution()) : 0;
}

bool VLPSMediaClient::supportSmartVirtualBackground() {
  auto* client = appMgr()->ipsMediaClient();
  // Only an exact 1 means supported; any other answer counts as no, here and in the capability
  // queries below.
  return client && client->IsSupportSmartVirtualBackground(kDefaultCapabilityOption) == 1;
}

bool VLPSMediaClient::supportSmartVideoVirtualBackground() {
  auto* client = appMgr()->ipsMediaClient();
  return client && client->IsSupportSmartVideoVirtualBackground(kDefaultCapabilityOption) == 1;
}

bool VLPSMediaClient::support3DAvatarEffect() {
  auto* client = appMgr()->ipsMediaClient();
  return client && client->IsSupport3DAvatarEffect(kDefaultCapabilityOption) == 1;
}

bool VLPSMediaClient::supportDualMonitor() {
  auto* client = appMgr()->ipsMediaClient();
  return client && client->IsSupportDualMonitor() == 1;
}

bool VLPSMediaClient::supportWallView() {
  auto* client = appMgr()->ipsMediaClient();
  return client && client->IsSupportWallView() == 1;
}

void VLPSMediaClient::notifyPinholeReady() {
  if (auto* client = appMgr()->ipsMediaClient()) client->NotifyPinholeReady();
}

void VLPSMediaClient::notifyNebulonXReady() {
  if (auto* client = appMgr()->ipsMediaClient()) client->NotifyNebulonXReady();
}
