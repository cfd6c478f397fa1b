#pragma once

#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

namespace ps {

class IPSVideoPhotorealisticAvatarConfig {
 public:
  virtual ~IPSVideoPhotorealisticAvatarConfig() = default;
  virtual void AddSink(IPSVideoPhotorealisticAvatarConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideoPhotorealisticAvatarConfigSink* sink) = 0;
};

}  // namespace ps
