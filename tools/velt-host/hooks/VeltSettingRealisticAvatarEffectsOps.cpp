// The realistic-avatar facade of this process, as operations of the effects
// hook: {"op": "realistic", "on": bool} turns the facade's switch that tests
// and velt-host alone may turn; "ra-facade" answers what the facade says;
// "ra-facade-garments" lists the garments; "ra-model-download" asks for the
// video model. Both copies are read through the facade, their backend.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Avatar/VLRealisticAvatarHelper.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Base/VLSettingHelper.h"
#include "VeltSettingEffectsHook.h"

namespace {

constexpr std::int32_t kGarmentCategory = 2;
// An avatar is ready only when its state is exactly this number. Avatars in other states still
// count in "avatars" but stay out of "ready".
constexpr std::int32_t kReadyState = 10;

bool isMeeting() { return VLSettingHelper::isConfProcess(); }
// The helpers are two singletons behind one interface, so the operations below are written once.
// Callers borrow the shared instance and own nothing.
VLRealisticAvatarBackend& backend() {
  if (isMeeting()) return *VLRealisticAvatarHelper::shared();
  return *VLSTRealisticAvatarHelper::shared();
}
// This changes the same singleton that backend() reads, so the describe() that follows it in
// "realistic" already shows the new state.
void setEnabled(bool on) {
  if (isMeeting())
    VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(on);
  else
    VLSTRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(on);
}
// Files are shown by name alone.
std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
// An empty preview path gives an empty file name, not an error.
nlohmann::json preview(const VLRAPreviewConfig& c) { return {{"fileId", c.fileId}, {"file", fileName(c.previewImagePath)}}; }

nlohmann::json describe() {
  auto& b = backend();
  nlohmann::json ready = nlohmann::json::array();
  auto count = b.getAvatarsCount();
  // The count is read once before the loop, and a null avatar is skipped. A ready avatar is
  // written as type and index, so type 2 with index 5 becomes "2:5".
  for (std::int64_t i = 0; i < count; ++i)
    if (auto avatar = b.avatarAt(i); avatar && avatar->state == kReadyState)
      ready.push_back(std::to_string(avatar->avatarId.type) + ":" + std::to_string(avatar->avatarId.index));
  auto current = b.avatarSetting();
  return {{"copy", isMeeting() ? "meeting" : "main"},
          {"facade", b.facadeName()},
          {"enabled", b.isPhotorealisticAvatarEnabled()},
          {"deviceSupport", b.canDeviceSupportPhotorealisticAvatar()},
          {"model", b.isVideoModelDownloaded() ? "downloaded" : b.isVideoModelDownloading() ? "downloading" : "missing"},
          {"avatars", count},
          {"limitReached", b.isRealisticAvatarReachedLimit()},
          {"ready", ready},
          {"garments", b.getElementsCountOfCategory(kGarmentCategory)},
          {"defaultPreview", preview(b.defaultPreview())},
          {"current", {current.avatarId.type, current.avatarId.index, current.third}},
          {"virtualCameraInUse", b.isUsingThirdPartyVirtualCamera()}};
}

// A garment the backend cannot give is left out, so this list can be shorter than the "garments"
// count in describe().
nlohmann::json garments() {
  auto& b = backend();
  nlohmann::json list = nlohmann::json::array();
  auto count = b.getElementsCountOfCategory(kGarmentCategory);
  for (std::int64_t i = 0; i < count; ++i) {
    auto garment = b.garmentAt(kGarmentCategory, i);
    if (!garment) continue;
    // The id is borrowed from the garment record, which lives until the end of this turn of the
    // loop. That covers both preview questions, which take its address.
    const auto& id = garment->elementId;
    list.push_back({{"name", garment->name},
                    {"thumbnail", fileName(garment->thumbnailPath)},
                    {"preview", b.isGarmentPreviewDownloaded(&id)    ? "downloaded"
                                : b.isGarmentPreviewDownloading(&id) ? "downloading"
                                                                     : "missing"},
                    {"config", preview(b.getGarmentPreviewConfig(id))}});
  }
  return {{"garments", list}};
}

// The constant exists for its initializer, which registers the operations while static objects are
// set up. The && chain stops at the first registration that returns false, and the ones after it
// are then not tried.
const bool kRealisticOps =
    VeltSettingRegisterEffectsOp("realistic",
                                 [](VLVirtualEffectsMgrCore&, const nlohmann::json& request) -> nlohmann::json {
                                   // Only a JSON boolean passes, so 1 or "true" is refused before
                                   // the switch is touched.
                                   if (!request.contains("on") || !request["on"].is_boolean())
                                     return {{"error", "on must be true or false"}};
                                   setEnabled(request["on"].get<bool>());
                                   return describe();
                                 }) &&
    VeltSettingRegisterEffectsOp("ra-facade", [](VLVirtualEffectsMgrCore&, const nlohmann::json&) { return describe(); }) &&
    VeltSettingRegisterEffectsOp("ra-facade-garments",
                                 [](VLVirtualEffectsMgrCore&, const nlohmann::json&) { return garments(); }) &&
    VeltSettingRegisterEffectsOp("ra-model-download", [](VLVirtualEffectsMgrCore&, const nlohmann::json&) {
      // This is the backend's immediate answer to the request. How the download goes on is read
      // from "model" in "ra-facade".
      return nlohmann::json{{"accepted", backend().downloadVideoModel()}};
    });

}  // namespace
