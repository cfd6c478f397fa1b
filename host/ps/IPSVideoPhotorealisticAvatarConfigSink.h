#pragma once

namespace ps {

class IPSVideoPhotorealisticAvatarConfigSink {
 public:
  virtual ~IPSVideoPhotorealisticAvatarConfigSink() = default;
};

}  // namespace ps
