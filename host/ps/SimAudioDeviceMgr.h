#pragma once

#include "ps/IPSAudioDeviceMgr.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimAudioDeviceMgr : public IPSAudioDeviceMgr {
 public:
  explicit SimAudioDeviceMgr(SimState& state) : sinks_("IPSAudioDeviceMgr", state) {}
  void AddSink(IPSAudioDeviceMgrSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSAudioDeviceMgrSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSAudioDeviceMgrSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSAudioDeviceMgrSink> sinks_;
};

}  // namespace ps
