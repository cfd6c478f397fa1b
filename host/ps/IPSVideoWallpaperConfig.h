#pragma once

#include "ps/IPSVideoWallpaperConfigSink.h"

namespace ps {

class IPSVideoWallpaperConfig {
 public:
  virtual ~IPSVideoWallpaperConfig() = default;
  virtual void AddSink(IPSVideoWallpaperConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoWallpaperConfigSink* sink) = 0;
};

}  // namespace ps
