/*
 * Hands each realistic-avatar callback to the effects adapter and keeps nothing itself. Result and
 * reason codes pass through unchanged, except for the photo upload, whose code becomes a yes or
 * no. Ids arrive as references and leave as addresses of the same objects, so an adapter that
 * needs one later should copy it.
 */
#include "SettingsServiceClient/VLPSVideoPhotorealisticAvatarConfigSink.h"

#include "SettingsServiceClient/VLPSBroadcast.h"

void VLPSVideoPhotorealisticAvatarConfigSink::OnGeneratePhotorealisticAvatar(std::uint32_t result,
                                                                             const ps::AvatarId& avatarID) {
  // The lambda captures the parameters by reference, so it has to run before this method returns.
  VLPSCallEffectsAdapter([&](auto& a) { a.OnGeneratePhotorealisticAvatar(result, &avatarID); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnPhotorealisticAvatarDownloaded(std::uint32_t result,
                                                                               const ps::AvatarId& avatarID) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnPhotorealisticAvatarDownloaded(result, &avatarID); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnPhotorealisticAvatarDataBaseUpdated() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnPhotorealisticAvatarDataBaseUpdated(); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnPhotorealisticAvatarElementDataBaseUpdated() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnPhotorealisticAvatarElementDataBaseUpdated(); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnPhotorealisticAvatarApplyFailed(std::uint32_t reason) {
  // No avatar id comes with this callback, so the adapter learns the reason but not which avatar
  // failed.
  VLPSCallEffectsAdapter([reason](auto& a) { a.OnPhotorealisticAvatarApplyFailed(reason); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) {
  VLPSCallEffectsAdapter([result](auto& a) { a.OnPhotorealisticAvatarPreviewStyleDownloaded(result); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnPhotorealisticAvatarPreviewGarmentDownloaded(
    std::uint32_t result, const ps::PS3dAvatarElement& elementID) {
  VLPSCallEffectsAdapter([&](auto& a) { a.OnPhotorealisticAvatarPreviewGarmentDownloaded(result, &elementID); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnPhotorealisticAvatarImageModerationChecked() {
  VLPSCallEffectsAdapter([](auto& a) { a.OnPhotorealisticAvatarImageModerationChecked(); });
}

void VLPSVideoPhotorealisticAvatarConfigSink::OnUploadPhotorealisticAvatarPhoto(std::int32_t result) {
  // Only 1 counts as success; 0, 2 or a negative code all reach the adapter as false, and the code
  // itself is lost.
  VLPSCallEffectsAdapter([result](auto& a) { a.OnUploadPhotorealisticAvatarPhoto(result == 1); });
}
