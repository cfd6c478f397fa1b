#pragma once

#include "ps/IPSVideoFilterConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoFilterConfig : public IPSVideoFilterConfig {
 public:
  explicit SimVideoFilterConfig(SimState& state) : sinks_("IPSVideoFilterConfig", state) {}
  void AddSink(IPSVideoFilterConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoFilterConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoFilterConfigSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSVideoFilterConfigSink> sinks_;
};

}  // namespace ps
