#pragma once

namespace ps {

class IPSVideoWallpaperConfigSink {
 public:
  virtual ~IPSVideoWallpaperConfigSink() = default;
};

}  // namespace ps
