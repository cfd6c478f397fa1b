/*
 * Serves the photo-generated avatar screens by passing their calls to the video interface or to
 * the custom-avatar data. Calls that take a session resolve the interface from that session, the
 * others from whichever session is current at that moment. A missing link on the way gives an
 * empty, false or null result.
 */
#include "Avatar/Editor/VLHumanAvatarConferenceBackend.h"

#include "Egret/IBskVideoAPI.h"
#include "Egret/VLConfSession.h"

namespace {
// The flags the meeting expects when a settings preview stops.
constexpr int kStopFlags[] = {0, 1, 1};
constexpr std::int32_t kMirrorQuery = 0;
constexpr std::int32_t kDownloadOption = 0;
}  // namespace

// A preview started with this session has to be stopped with it too, as looking up the current
// session again could reach another meeting's interface.
auto VLHumanAvatarConferenceBackend::currentConfSession() -> Session { return VLConfSession::currentSession(); }

bool VLHumanAvatarConferenceBackend::hasVideoApi(const Session& session) { return videoApiOf(session) != nullptr; }

std::string VLHumanAvatarConferenceBackend::currentCameraId() {
  auto* api = currentVideoApi();
  return api ? api->GetCurrentCameraId().str() : std::string();
}

std::vector<BskDeviceInfo> VLHumanAvatarConferenceBackend::cameraList() {
  auto* api = currentVideoApi();
  if (!api) return {};
  std::vector<BskDeviceInfo*> listed;
  api->GetCameraList(listed);
  std::vector<BskDeviceInfo> out;
  // Null entries are dropped and the rest copied, so {A, null, B} comes back as two records and
  // positions can differ from the interface's own list.
  for (const auto* device : listed)
    if (device) out.push_back(*device);
  return out;
}

bool VLHumanAvatarConferenceBackend::startCameraPreview(const Session& session, void* view,
                                                        const std::string& deviceID) {
  auto* api = videoApiOf(session);
  return api && api->StartPreviewDeviceWithID(view, deviceID) != 0;
}

void VLHumanAvatarConferenceBackend::stopCameraPreview(const Session& session, void* view) {
  if (auto* api = videoApiOf(session)) api->StopPreviewDevice(view, kStopFlags[0], kStopFlags[1], kStopFlags[2]);
}

std::shared_ptr<NSBitmapImageRep> VLHumanAvatarConferenceBackend::capturePreviewPicture(const Session& session,
                                                                                        void* view) {
  auto* api = videoApiOf(session);
  std::shared_ptr<NSBitmapImageRep> picture;
  // A zero answer gives null even if the call filled in picture.
  if (!api || api->CapturePreviewPicture(view, picture) == 0) return nullptr;
  return picture;
}

bool VLHumanAvatarConferenceBackend::isMyVideoMirrored(const Session& session) {
  auto* api = videoApiOf(session);
  // The mirror query sits on a second interface reached from the first; when either is absent the
  // answer is false, the same as not mirrored.
  auto* second = api ? api->GetVideoAPI2() : nullptr;
  return second && second->IsMirrorMyVideo(kMirrorQuery) != 0;
}

std::optional<bool> VLHumanAvatarConferenceBackend::createAvatarByImage(const NSBitmapImageRep& picture,
                                                                        std::vector<AvatarId>& ids,
                                                                        std::int32_t& status) {
  auto* api = currentVideoApi();
  // nullopt means the interface was not asked, and ids and status stay as the caller passed them;
  // false is an answer from the interface.
  if (!api) return std::nullopt;
  return api->CreateCustom3DAvatarByImage(picture, ids, status);
}

bool VLHumanAvatarConferenceBackend::hasCustomAvatarData() { return customAvatarData() != nullptr; }

bool VLHumanAvatarConferenceBackend::hasCustomAvatar(const AvatarId& id) {
  auto* data = customAvatarData();
  // False covers both an unknown id and absent avatar data; hasCustomAvatarData tells the two
  // apart.
  return data && data->GetCustom3DAvatarById(id) != nullptr;
}

bool VLHumanAvatarConferenceBackend::isCustomAvatarDataReady(const AvatarId& id) {
  auto* data = customAvatarData();
  return data && data->IsCustom3DAvatarDataReady(id) != 0;
}

bool VLHumanAvatarConferenceBackend::downloadCustomAvatar(const AvatarId& id) {
  auto* data = customAvatarData();
  return data && data->DownloadCustom3DAvatar(id, kDownloadOption) != 0;
}
