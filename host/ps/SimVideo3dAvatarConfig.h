#pragma once

#include "ps/IPSVideo3dAvatarConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideo3dAvatarConfig : public IPSVideo3dAvatarConfig {
 public:
  explicit SimVideo3dAvatarConfig(SimState& state) : sinks_("IPSVideo3dAvatarConfig", state) {}
  void AddSink(IPSVideo3dAvatarConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideo3dAvatarConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideo3dAvatarConfigSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSVideo3dAvatarConfigSink> sinks_;
};

}  // namespace ps
