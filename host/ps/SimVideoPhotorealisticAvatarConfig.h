#pragma once

#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoPhotorealisticAvatarConfig : public IPSVideoPhotorealisticAvatarConfig {
 public:
  explicit SimVideoPhotorealisticAvatarConfig(SimState& state) : sinks_("IPSVideoPhotorealisticAvatarConfig", state) {}
  void AddSink(IPSVideoPhotorealisticAvatarConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoPhotorealisticAvatarConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoPhotorealisticAvatarConfigSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSVideoPhotorealisticAvatarConfigSink> sinks_;
};

}  // namespace ps
