/*
 * Describes the service's wallpaper settings: a list read by index, downloads driven by wallpaper
 * id, and one selection per scene that is read and written whole.
 */
#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/IPSVideoWallpaperConfigSink.h"
#include "ps/PSTypes.h"

namespace ps {

// Meeting wallpapers: the list, their files by id, each scene's selection.
class IPSVideoWallpaperConfig {
 public:
  virtual ~IPSVideoWallpaperConfig() = default;
  virtual void AddSink(IPSVideoWallpaperConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoWallpaperConfigSink* sink) = 0;
  virtual std::uint32_t GetWallpaperCount() = 0;
  virtual const PSWallpaperItem* GetWallpaperAt(std::uint32_t index) = 0;
  virtual int IsWallpaperReady(const Bsk::CStringT<char>& wallpaperID) = 0;
  virtual int IsDownloadingWallpaper(const Bsk::CStringT<char>& wallpaperID) = 0;
  virtual int IsDownloadWallpaperFailed(const Bsk::CStringT<char>& wallpaperID) = 0;
  // The sink interface carries the outcome, as OnWallpaperDownloaded with a wallpaper id and a
  // result.
  virtual int DownloadWallpaper(const Bsk::CStringT<char>& wallpaperID) = 0;
  virtual PSWallpaperConfig GetWallpaperConfig(PSScene scene, bool* mandatory) = 0;
  // A config whose path is empty leaves the scene without a wallpaper.
  virtual void SetWallpaperConfig(PSScene scene, const PSWallpaperConfig& config) = 0;
};

}  // namespace ps
