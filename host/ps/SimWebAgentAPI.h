#pragma once

#include "ps/IPSWebAgentAPI.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimWebAgentAPI : public IPSWebAgentAPI {
 public:
  explicit SimWebAgentAPI(SimState& state) : state_(state), sinks_("IPSWebAgentAPI", state) {}
  void AddSink(IPSWebAgentSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSWebAgentSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSWebAgentSink>& sinks() { return sinks_; }
  void SetLanguageID(const Bsk::CStringT<char>& languageID) override { state_.call("SetLanguageID", languageID); }

 private:
  SimState& state_;
  SimSinkSet<IPSWebAgentSink> sinks_;
};

}  // namespace ps
