#pragma once

#include "ps/IPSContext.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimContext : public IPSContext {
 public:
  explicit SimContext(SimState& state) : sinks_("IPSContext", state) {}
  void AddSink(IPSContextSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSContextSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSContextSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSContextSink> sinks_;
};

}  // namespace ps
