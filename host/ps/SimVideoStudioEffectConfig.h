#pragma once

#include "ps/IPSVideoStudioEffectConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoStudioEffectConfig : public IPSVideoStudioEffectConfig {
 public:
  explicit SimVideoStudioEffectConfig(SimState& state) : sinks_("IPSVideoStudioEffectConfig", state) {}
  void AddSink(IPSVideoStudioEffectConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoStudioEffectConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoStudioEffectConfigSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSVideoStudioEffectConfigSink> sinks_;
};

}  // namespace ps
