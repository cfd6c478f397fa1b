#pragma once

#include "ps/IPSVideoConfigSink.h"

namespace ps {

class IPSVideo3dAvatarConfig;
class IPSVideoBkgndConfig;
class IPSVideoFilterConfig;
class IPSVideoPhotorealisticAvatarConfig;
class IPSVideoStudioEffectConfig;
class IPSVideoWallpaperConfig;

class IPSVideoConfig {
 public:
  virtual ~IPSVideoConfig() = default;
  virtual IPSVideoBkgndConfig* GetVideoBkgndConfig() = 0;
  virtual IPSVideoFilterConfig* GetVideoFilterConfig() = 0;
  virtual IPSVideoStudioEffectConfig* GetVideoStudioEffectConfig() = 0;
  virtual IPSVideo3dAvatarConfig* GetVideo3dAvatarConfig() = 0;
  virtual IPSVideoPhotorealisticAvatarConfig* GetVideoPhotorealisticAvatarConfig() = 0;
  virtual IPSVideoWallpaperConfig* GetVideoWallpaperConfig() = 0;
  virtual void AddSink(IPSVideoConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoConfigSink* sink) = 0;
};

}  // namespace ps
