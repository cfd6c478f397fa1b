#include "Avatar/VLRealisticAvatarHelper.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Helper/VLSettingLog.h"
#include "Helper/VLSingleton.h"

namespace {
IBskVideoAPI* videoApi() {
  auto session = VLConfSession::currentSession();
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}
IBskVideoPhotorealisticAvatarDataMgr* avatarData() {
  auto* api = videoApi();
  return api ? api->GetPhotorealisticAvatarDataMgr() : nullptr;
}
}  // namespace

std::shared_ptr<VLRealisticAvatarHelper> VLRealisticAvatarHelper::shared() {
  return VLSingleton<VLRealisticAvatarHelper>::shared();
}

Bsk3DAvatarSetting VLRealisticAvatarHelper::get3DAvatarSetting() {
  auto* api = videoApi();
  if (!api) {
    VLSettingLog("[VLRealisticAvatarHelper] IBskVideoAPI not available");
    return {-1, -1, 0};
  }
  return api->Get3DAvatarSetting();
}

bool VLRealisticAvatarHelper::canDeviceSupportPhotorealisticAvatar() {
  auto* api = videoApi();
  return api && api->CanSupportPhotorealisticAvatar() == 1;
}

std::int64_t VLRealisticAvatarHelper::getAvatarsCount() {
  auto* data = avatarData();
  return data ? data->GetAvatarCount() : 0;
}

const BskPhotorealisticAvatarItem* VLRealisticAvatarHelper::getAvatarByIndex(std::int64_t index) {
  auto* data = avatarData();
  return data ? data->GetAvatarAt(static_cast<std::int32_t>(index)) : nullptr;
}

bool VLRealisticAvatarHelper::isAvatarDataReady(const AvatarId* avatarID) {
  auto* data = avatarData();
  return data && avatarID && data->IsAvatarDataReady(*avatarID) == 1;
}
bool VLRealisticAvatarHelper::isDownloadingAvatar(const AvatarId* avatarID) {
  auto* data = avatarData();
  return data && avatarID && data->IsDownloadingAvatar(*avatarID) == 1;
}
bool VLRealisticAvatarHelper::downloadAvatar(const AvatarId* avatarID) {
  auto* data = avatarData();
  return data && avatarID && data->DownloadAvatar(*avatarID) == 1;
}

bool VLRealisticAvatarHelper::isVideoModelDownloaded() {
  auto* api = videoApi();
  return api && api->IsVideoModelDownloaded(kVideoModelName) == 1;
}
bool VLRealisticAvatarHelper::isVideoModelDownloading() {
  auto* api = videoApi();
  return api && api->IsVideoModelDownloading(kVideoModelName) == 1;
}
bool VLRealisticAvatarHelper::downloadVideoModel() {
  VLSettingLog("[VLRealisticAvatarHelper] downloadVideoModel start");
  auto* api = videoApi();
  bool accepted = api && api->DownloadVideoModel(kVideoModelName) == 1;
  VLSettingLog("[VLRealisticAvatarHelper] downloadVideoModel accepted: %d", accepted ? 1 : 0);
  return accepted;
}
