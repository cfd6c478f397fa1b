#pragma once

#include <string>

// Wallpaper changes reported by the settings service, on its thread.
class VLPSWallpaperStatusProtocol {
 public:
  virtual ~VLPSWallpaperStatusProtocol() = default;
  virtual void psOnWallpaperConfigReady() {}
  virtual void psOnWallpaperConfigChanged() {}
  virtual void psOnWallpaperItemsChanged() {}
  virtual void psWallpaperDownloaded(const std::string& wallpaperID, bool success) { (void)wallpaperID, (void)success; }
};
