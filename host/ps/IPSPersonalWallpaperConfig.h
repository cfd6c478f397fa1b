#pragma once

#include <cstdint>

#include "Plover/CStringT.h"
#include "ps/IPSPersonalWallpaperConfigSink.h"

namespace ps {

// A wallpaper of the user's own: its image and thumbnail files.
struct PSPersonalWallpaperItem {
  Bsk::CStringT<char> id;
  Bsk::CStringT<char> title;
  Bsk::CStringT<char> path;
  Bsk::CStringT<char> thumbPath;
};

// The chosen one (an empty id: none), its transparency and layout (1 or 2).
struct PSPersonalWallpaperSetting {
  Bsk::CStringT<char> id;
  std::int32_t transparency = 0;
  std::int32_t layoutMode = 1;
};

class IPSPersonalWallpaperConfig {
 public:
  virtual ~IPSPersonalWallpaperConfig() = default;
  // False when the service refuses the sink.
  virtual bool AddSink(IPSPersonalWallpaperConfigSink* sink) = 0;
  virtual void RemoveSink(IPSPersonalWallpaperConfigSink* sink) = 0;
  virtual std::uint32_t GetPersonalWallpaperCount() = 0;
  virtual bool GetPersonalWallpaperAt(std::uint32_t index, PSPersonalWallpaperItem& item) = 0;
  virtual bool GetPersonalWallpaperByID(const Bsk::CStringT<char>& id, PSPersonalWallpaperItem& item) = 0;
  // False when the download cannot start; its end reaches the sinks.
  virtual bool DownloadPersonalWallpaper(const Bsk::CStringT<char>& id) = 0;
  virtual bool SetPersonalWallpaperSetting(const PSPersonalWallpaperSetting& setting) = 0;
  virtual PSPersonalWallpaperSetting GetPersonalWallpaperSetting() = 0;
};

}  // namespace ps
