#pragma once

#include <memory>

#include "SettingsServiceClient/VLPSObject.h"

class VLPSWallpaperConfigSink;
namespace ps {
class IPSVideoWallpaperConfig;
}

// The scene's wallpapers.
class VLPSWallpaperMgr : public VLPSObject {
 public:
  explicit VLPSWallpaperMgr(VLPSScene scene);
  ~VLPSWallpaperMgr() override;
  static std::shared_ptr<VLPSWallpaperMgr> defaultShared();
  static std::shared_ptr<VLPSWallpaperMgr> clipsShared();

  void registerSink();
  void unregisterSink();

 private:
  ps::IPSVideoWallpaperConfig* wallpaperConfig() const;
  std::unique_ptr<VLPSWallpaperConfigSink> sink_;
};
