/*
 * Turns the service's wallpaper callbacks into broadcasts to wallpaper observers, passing the
 * scene to the filtered post where the callback carries one and using the unfiltered post
 * otherwise.
 */
#include "SettingsServiceClient/VLPSWallpaperConfigSink.h"

#include "SettingsServiceClient/VLPSBroadcast.h"
#include "SettingsServiceClient/VLPSWallpaperStatusProtocol.h"

void VLPSWallpaperConfigSink::OnVideoWallpaperConfigReady(ps::PSScene scene) {
  VLPSPostFiltered<VLPSWallpaperStatusProtocol>(scene, [](auto& t) { t.psOnWallpaperConfigReady(); });
}

// The new config and the flag are not passed on, so an observer has to read the configuration
// itself.
void VLPSWallpaperConfigSink::OnWallpaperConfigChanged(ps::PSScene scene, const ps::PSWallpaperConfig&, bool) {
  VLPSPostFiltered<VLPSWallpaperStatusProtocol>(scene, [](auto& t) { t.psOnWallpaperConfigChanged(); });
}

void VLPSWallpaperConfigSink::OnWallpaperListChanged() {
  VLPSPostUnfiltered<VLPSWallpaperStatusProtocol>([](auto& t) { t.psOnWallpaperItemsChanged(); });
}

void VLPSWallpaperConfigSink::OnWallpaperDownloaded(const Bsk::CStringT<char>& wallpaperID, std::int32_t result) {
  const std::string id = wallpaperID.str();
  // Only a result of 1 is reported as success.
  VLPSPostUnfiltered<VLPSWallpaperStatusProtocol>([&id, result](auto& t) { t.psWallpaperDownloaded(id, result == 1); });
}
