#pragma once

#include "ps/IPSRenderMgr.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimRenderMgr : public IPSRenderMgr {
 public:
  explicit SimRenderMgr(SimState& state) : sinks_("IPSRenderMgr", state) {}
  void AddSink(IPSRenderMgrSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSRenderMgrSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSRenderMgrSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSRenderMgrSink> sinks_;
};

}  // namespace ps
