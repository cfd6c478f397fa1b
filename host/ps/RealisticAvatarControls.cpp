/*
 * Drives the simulated service's photorealistic avatars from tests and velt-host. Seeding and
 * setters write straight into the service's shared objects, while the finish functions play the
 * end of long work. Those that change state do so before they tell the sinks, so a listener that
 * asks back from its callback sees the new state.
 */
#include "ps/RealisticAvatarControls.h"

#include "ps/Controls.h"
#include "ps/IPSVideoConfigSink.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"
#include "ps/SimRenderMgr.h"
#include "ps/SimVideoConfig.h"
#include "ps/SimVideoDeviceMgr.h"
#include "ps/SimVideoPhotorealisticAvatarConfig.h"
#include "ps/SimulatedService.h"

namespace {
ps::SimulatedService& service() { return ps::SimulatedService::shared(); }
ps::SimVideoPhotorealisticAvatarConfig& store() { return service().videoPhotorealisticAvatarConfig(); }
constexpr const char* kVideoModel = "3dgs_avatar";

// Callers pass lambdas that capture by reference, which relies on fireSinks waiting until the
// sinks have run.
void fireStore(const std::function<void(ps::IPSVideoPhotorealisticAvatarConfigSink&)>& callback) {
  ps_controls::fireSinks<ps::IPSVideoPhotorealisticAvatarConfigSink>(callback);
}
}  // namespace

namespace ps_controls {

bool seedRealisticAvatars(const nlohmann::json& json, std::string* error) {
  // The whole seed is parsed before anything is stored, so bad input returns false with the
  // service untouched.
  auto seed = RealisticAvatarSeed::fromJSON(json, error);
  if (!seed) return false;
  store().store().seed(*seed);
  using D = RealisticAvatarSeed::Download;
  // Both answers are written each time, so they can't both be 1: Downloading gives 0 and 1, and
  // any state other than these two gives 0 and 0.
  setAnswer("IsVideoModelDownloaded", seed->model == D::Downloaded);
  setAnswer("IsVideoModelDownloading", seed->model == D::Downloading);
  // Cameras are only marked here; one that the seed doesn't name keeps the mark it had.
  for (const auto& id : seed->virtualCameras) setVirtualCamera(id, true);
  return true;
}

void setVirtualCamera(const std::string& deviceID, bool virtualCamera) {
  service().videoConfig().setVirtualCamera(deviceID, virtualCamera);
}
bool photoAvatarCreateMode() { return service().videoConfig().photoAvatarCreateMode(); }
ps::PS3dAvatarConfig previewPhotorealisticAvatar() { return service().videoConfig().previewAvatar(); }
void setPhotoCompliance(const RealisticPhotoCompliance& compliance) {
  service().videoDeviceMgr().setPhotoCompliance(compliance);
}
void setRenderSnapshot(void* view, std::optional<ImageIOBitmap> picture) {
  // For a view without a render the picture is dropped silently.
  if (auto* render = service().renderMgr().renderOf(view)) render->setSnapshot(std::move(picture));
}

void finishVideoModelDownload(bool success) {
  if (success) {
    setAnswer("IsVideoModelDownloaded", 1);
    setAnswer("IsVideoModelDownloading", 0);
  }
  fireSinks<ps::IPSVideoConfigSink>(
      [success](ps::IPSVideoConfigSink& sink) { sink.OnVideoModelDownloaded(1, kVideoModel, success ? 1 : 0); });
}
void finishGarmentPreviewDownload(velt_data::Custom3DAvatarElementId elementID, std::uint32_t result) {
  store().store().finishPreviewDownload(elementID, result);
  fireStore([&](auto& sink) { sink.OnPhotorealisticAvatarPreviewGarmentDownloaded(result, elementID); });
}
void finishStylePreviewDownload(std::uint32_t result) {
  fireStore([&](auto& sink) { sink.OnPhotorealisticAvatarPreviewStyleDownloaded(result); });
}
void finishPhotoUpload(bool success) {
  fireStore([&](auto& sink) { sink.OnUploadPhotorealisticAvatarPhoto(success ? 1 : 0); });
}
void finishAvatarGeneration(std::uint32_t result, ps::AvatarId avatarID) {
  // The store takes the result first, so that a listener told of the avatar can find it there.
  store().store().finishGeneration(avatarID, result);
  fireStore([&](auto& sink) { sink.OnGeneratePhotorealisticAvatar(result, avatarID); });
}
void finishRealisticAvatarDownload(std::uint32_t result, ps::AvatarId avatarID) {
  // Only the sinks are told; the store stays as it is.
  fireStore([&](auto& sink) { sink.OnPhotorealisticAvatarDownloaded(result, avatarID); });
}

}  // namespace ps_controls
