#pragma once

#include "ps/IPSVideoBkgndConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoBkgndConfig : public IPSVideoBkgndConfig {
 public:
  explicit SimVideoBkgndConfig(SimState& state) : sinks_("IPSVideoBkgndConfig", state) {}
  void AddSink(IPSVideoBkgndConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoBkgndConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoBkgndConfigSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSVideoBkgndConfigSink> sinks_;
};

}  // namespace ps
