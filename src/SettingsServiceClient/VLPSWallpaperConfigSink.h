#pragma once

#include "ps/IPSVideoWallpaperConfigSink.h"

// The wallpaper configuration's changes as wallpaper broadcasts, on the service's thread.
class VLPSWallpaperConfigSink : public ps::IPSVideoWallpaperConfigSink {
 public:
  void OnVideoWallpaperConfigReady(ps::PSScene scene) override;
  void OnWallpaperConfigChanged(ps::PSScene scene, const ps::PSWallpaperConfig& config, bool mandatory) override;
  void OnWallpaperListChanged() override;
  void OnWallpaperDownloaded(const Bsk::CStringT<char>& wallpaperID, std::int32_t result) override;
};
