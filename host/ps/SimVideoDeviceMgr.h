#pragma once

#include "ps/IPSVideoDeviceMgr.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoDeviceMgr : public IPSVideoDeviceMgr {
 public:
  explicit SimVideoDeviceMgr(SimState& state) : sinks_("IPSVideoDeviceMgr", state) {}
  void AddSink(IPSVideoDeviceMgrSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoDeviceMgrSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoDeviceMgrSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSVideoDeviceMgrSink> sinks_;
};

}  // namespace ps
