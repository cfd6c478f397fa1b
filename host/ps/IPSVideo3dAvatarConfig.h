#pragma once

#include "ps/IPSVideo3dAvatarConfigSink.h"

namespace ps {

class IPSVideo3dAvatarConfig {
 public:
  virtual ~IPSVideo3dAvatarConfig() = default;
  virtual void AddSink(IPSVideo3dAvatarConfigSink* sink) = 0;
  virtual void RemoveSink(IPSVideo3dAvatarConfigSink* sink) = 0;
};

}  // namespace ps
