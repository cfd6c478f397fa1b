#pragma once

#include "ps/IPSShareAnnoMgr.h"
#include "ps/IPSShareCaptureMgr.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimShareCaptureMgr : public IPSShareCaptureMgr {
 public:
  explicit SimShareCaptureMgr(SimState& state) : state_(state), sinks_("IPSShareCaptureMgr", state) {}
  IPSShareAnnoMgr* GetShareAnnoMgr() override { return state_.get<IPSShareAnnoMgr>("IPSShareAnnoMgr"); }
  void AddSink(IPSShareCaptureMgrSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSShareCaptureMgrSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSShareCaptureMgrSink>& sinks() { return sinks_; }

 private:
  SimState& state_;
  SimSinkSet<IPSShareCaptureMgrSink> sinks_;
};

}  // namespace ps
