#pragma once

#include "ps/IPSAudioConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimAudioConfig : public IPSAudioConfig {
 public:
  explicit SimAudioConfig(SimState& state) : sinks_("IPSAudioConfig", state) {}
  void AddSink(IPSAudioConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSAudioConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSAudioConfigSink>& sinks() { return sinks_; }

 private:
  SimSinkSet<IPSAudioConfigSink> sinks_;
};

}  // namespace ps
