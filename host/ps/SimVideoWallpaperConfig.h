#pragma once

#include "ps/IPSVideoWallpaperConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoWallpaperConfig : public IPSVideoWallpaperConfig {
 public:
  explicit SimVideoWallpaperConfig(SimState& state) : sinks_("IPSVideoWallpaperConfig", state) {}
  void AddSink(IPSVideoWallpaperConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoWallpaperConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoWallpaperConfigSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSVideoWallpaperConfigSink> sinks_;
};

}  // namespace ps
