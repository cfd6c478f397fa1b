#include "Avatar/VLSTRealisticAvatarHelper.h"

#include "Helper/VLSettingLog.h"
#include "Helper/VLSingleton.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"

namespace {
ps::IPSVideoConfig* videoConfig() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  return app ? app->ipsVideoConfig() : nullptr;
}
ps::IPSVideoPhotorealisticAvatarConfig* avatarData() {
  auto* config = videoConfig();
  return config ? config->GetVideoPhotorealisticAvatarConfig() : nullptr;
}
}  // namespace

std::shared_ptr<VLSTRealisticAvatarHelper> VLSTRealisticAvatarHelper::shared() {
  return VLSingleton<VLSTRealisticAvatarHelper>::shared();
}

bool VLSTRealisticAvatarHelper::canDeviceSupportPhotorealisticAvatar() {
  auto app = VLPSMgr::appMgrForScene(VLPSSceneDefault);
  auto* client = app ? app->ipsMediaClient() : nullptr;
  return client && client->IsSupportPhotorealisticAvatar() == 1;
}

std::int64_t VLSTRealisticAvatarHelper::getAvatarsCount() {
  auto* data = avatarData();
  return data ? data->GetPhotorealisticAvatarCount() : 0;
}

const ps::PSPhotorealisticAvatarItem* VLSTRealisticAvatarHelper::getAvatarByIndex(std::int64_t index) {
  auto* data = avatarData();
  if (!data || index < 0) return nullptr;
  return data->GetPhotorealisticAvatarAt(static_cast<std::uint32_t>(index));
}

bool VLSTRealisticAvatarHelper::isAvatarDataReady(const ps::AvatarId* avatarID) {
  auto* data = avatarData();
  return data && avatarID && data->IsPhotorealisticAvatarDataReady(*avatarID) == 1;
}
bool VLSTRealisticAvatarHelper::isDownloadingAvatar(const ps::AvatarId* avatarID) {
  auto* data = avatarData();
  return data && avatarID && data->IsDownloadingPhotorealisticAvatar(*avatarID) == 1;
}
bool VLSTRealisticAvatarHelper::downloadAvatar(const ps::AvatarId* avatarID) {
  auto* data = avatarData();
  return data && avatarID && data->DownloadPhotorealisticAvatar(*avatarID) == 1;
}

bool VLSTRealisticAvatarHelper::isVideoModelDownloaded() {
  auto* config = videoConfig();
  return config && config->IsVideoModelDownloaded(kVideoModelName) == 1;
}
bool VLSTRealisticAvatarHelper::isVideoModelDownloading() {
  auto* config = videoConfig();
  return config && config->IsVideoModelDownloading(kVideoModelName) == 1;
}
bool VLSTRealisticAvatarHelper::downloadVideoModel() {
  VLSettingLog("[VLSTRealisticAvatarHelper] downloadVideoModel start");
  auto* config = videoConfig();
  bool accepted = config && config->DownloadVideoModel(kVideoModelName) == 1;
  VLSettingLog("[VLSTRealisticAvatarHelper] downloadVideoModel accepted: %d", accepted ? 1 : 0);
  return accepted;
}
