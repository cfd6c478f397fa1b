#pragma once

#include "ps/IPSVideoBkgndConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoBkgndConfig : public IPSVideoBkgndConfig {
 public:
  explicit SimVideoBkgndConfig(SimState& state) : state_(state), sinks_("IPSVideoBkgndConfig", state) {}
  void AddSink(IPSVideoBkgndConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoBkgndConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoBkgndConfigSink>& sinks() { return sinks_; }
  void SetPickColor(const PickColor& c) override {
    state_.call("SetPickColor", c.color.red, c.color.green, c.color.blue, c.color.alpha);
  }

 private:
  SimState& state_;
  SimSinkSet<IPSVideoBkgndConfigSink> sinks_;
};

}  // namespace ps
