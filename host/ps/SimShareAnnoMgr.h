#pragma once

#include "ps/IPSShareAnnoMgr.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimShareAnnoMgr : public IPSShareAnnoMgr {
 public:
  explicit SimShareAnnoMgr(SimState& state) : sinks_("IPSShareAnnoMgr", state) {}
  void AddSink(IPSShareAnnoMgrSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSShareAnnoMgrSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSShareAnnoMgrSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSShareAnnoMgrSink> sinks_;
};

}  // namespace ps
