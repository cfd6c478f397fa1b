#pragma once

#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/IPSVideoBkgndConfig.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoFilterConfig.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/IPSVideoStudioEffectConfig.h"
#include "ps/IPSVideoWallpaperConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoConfig : public IPSVideoConfig {
 public:
  explicit SimVideoConfig(SimState& state) : state_(state), sinks_("IPSVideoConfig", state) {}

  IPSVideoBkgndConfig* GetVideoBkgndConfig() override { return state_.get<IPSVideoBkgndConfig>("IPSVideoBkgndConfig"); }
  IPSVideoFilterConfig* GetVideoFilterConfig() override {
    return state_.get<IPSVideoFilterConfig>("IPSVideoFilterConfig");
  }
  IPSVideoStudioEffectConfig* GetVideoStudioEffectConfig() override {
    return state_.get<IPSVideoStudioEffectConfig>("IPSVideoStudioEffectConfig");
  }
  IPSVideo3dAvatarConfig* GetVideo3dAvatarConfig() override {
    return state_.get<IPSVideo3dAvatarConfig>("IPSVideo3dAvatarConfig");
  }
  IPSVideoPhotorealisticAvatarConfig* GetVideoPhotorealisticAvatarConfig() override {
    return state_.get<IPSVideoPhotorealisticAvatarConfig>("IPSVideoPhotorealisticAvatarConfig");
  }
  IPSVideoWallpaperConfig* GetVideoWallpaperConfig() override {
    return state_.get<IPSVideoWallpaperConfig>("IPSVideoWallpaperConfig");
  }
  void AddSink(IPSVideoConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoConfigSink>& sinks() { return sinks_; }

 private:
  SimState& state_;
  SimSinkSet<IPSVideoConfigSink> sinks_;
};

}  // namespace ps
