/*
 * Carries wallpaper events to a listener: per-scene config news, list changes and finished
 * downloads. Each handler does nothing by default, so a listener overrides only those it wants.
 */
#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/PSTypes.h"

namespace ps {

class IPSVideoWallpaperConfigSink {
 public:
  virtual ~IPSVideoWallpaperConfigSink() = default;
  virtual void OnVideoWallpaperConfigReady(PSScene scene) { (void)scene; }
  virtual void OnWallpaperConfigChanged(PSScene scene, const PSWallpaperConfig& config, bool mandatory) {
    (void)scene, (void)config, (void)mandatory;
  }
  virtual void OnWallpaperListChanged() {}
  virtual void OnWallpaperDownloaded(const Bsk::CStringT<char>& wallpaperID, std::int32_t result) {
    (void)wallpaperID, (void)result;
  }
};

}  // namespace ps
