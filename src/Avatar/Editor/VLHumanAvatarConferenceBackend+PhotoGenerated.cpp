#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"

namespace {
// The flags the meeting expects when a settings preview stops.
constexpr int kStopFlags[] = {0, 1, 1};
constexpr std::int32_t kMirrorQuery = 0;
constexpr std::int32_t kDownloadOption = 0;

IBskVideoAPI* videoApiOf(const std::shared_ptr<VLConfSession>& session) {
  auto helper = session ? session->vlConfHelper() : nullptr;
  return helper ? helper->getConfInstVideoApi() : nullptr;
}
IBskVideoAPI* currentVideoApi() { return videoApiOf(VLConfSession::currentSession()); }
IBskCustomAvatarDataAPI* customAvatarData() {
  auto* api = currentVideoApi();
  return api ? api->GetCustomAvatarDataAPI() : nullptr;
}
}  // namespace

std::shared_ptr<VLConfSession> VLHumanAvatarTraits::currentConfSession() { return VLConfSession::currentSession(); }

bool VLHumanAvatarTraits::hasVideoApi(const std::shared_ptr<VLConfSession>& session) {
  return videoApiOf(session) != nullptr;
}

std::string VLHumanAvatarTraits::currentCameraId() {
  auto* api = currentVideoApi();
  return api ? api->GetCurrentCameraId().str() : std::string();
}

std::vector<BskDeviceInfo> VLHumanAvatarTraits::cameraList() {
  auto* api = currentVideoApi();
  if (!api) return {};
  std::vector<BskDeviceInfo*> listed;
  api->GetCameraList(listed);
  std::vector<BskDeviceInfo> out;
  for (const auto* device : listed)
    if (device) out.push_back(*device);
  return out;
}

bool VLHumanAvatarTraits::startCameraPreview(const std::shared_ptr<VLConfSession>& session, void* view,
                                             const std::string& deviceID) {
  auto* api = videoApiOf(session);
  return api && api->StartPreviewDeviceWithID(view, deviceID) != 0;
}

void VLHumanAvatarTraits::stopCameraPreview(const std::shared_ptr<VLConfSession>& session, void* view) {
  if (auto* api = videoApiOf(session)) api->StopPreviewDevice(view, kStopFlags[0], kStopFlags[1], kStopFlags[2]);
}

std::shared_ptr<NSBitmapImageRep> VLHumanAvatarTraits::capturePreviewPicture(
    const std::shared_ptr<VLConfSession>& session, void* view) {
  auto* api = videoApiOf(session);
  std::shared_ptr<NSBitmapImageRep> picture;
  if (!api || api->CapturePreviewPicture(view, picture) == 0) return nullptr;
  return picture;
}

bool VLHumanAvatarTraits::isMyVideoMirrored(const std::shared_ptr<VLConfSession>& session) {
  auto* api = videoApiOf(session);
  auto* second = api ? api->GetVideoAPI2() : nullptr;
  return second && second->IsMirrorMyVideo(kMirrorQuery) != 0;
}

std::optional<bool> VLHumanAvatarTraits::createAvatarByImage(const NSBitmapImageRep& picture, std::vector<AvatarId>& ids,
                                                             std::int32_t& status) {
  auto* api = currentVideoApi();
  if (!api) return std::nullopt;
  return api->CreateCustom3DAvatarByImage(picture, ids, status);
}

bool VLHumanAvatarTraits::hasCustomAvatarData() { return customAvatarData() != nullptr; }

bool VLHumanAvatarTraits::hasCustomAvatar(const AvatarId& id) {
  auto* data = customAvatarData();
  return data && data->GetCustom3DAvatarById(id) != nullptr;
}

bool VLHumanAvatarTraits::isCustomAvatarDataReady(const AvatarId& id) {
  auto* data = customAvatarData();
  return data && data->IsCustom3DAvatarDataReady(id) != 0;
}

bool VLHumanAvatarTraits::downloadCustomAvatar(const AvatarId& id) {
  auto* data = customAvatarData();
  return data && data->DownloadCustom3DAvatar(id, kDownloadOption) != 0;
}
