#pragma once

#include <atomic>

#include "ps/IPSShareAnnoMgr.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimShareAnnoMgr : public IPSShareAnnoMgr {
 public:
  explicit SimShareAnnoMgr(SimState& state) : state_(state), sinks_("IPSShareAnnoMgr", state) {}
  void AddSink(IPSShareAnnoMgrSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSShareAnnoMgrSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSShareAnnoMgrSink>& sinks() { return sinks_; }
  int IsAnnoToolbarShown() override {
    state_.call("IsAnnoToolbarShown");
    return shown_ ? 1 : 0;
  }
  void ShowOrHideAnnoToolbar(bool show) override {
    state_.call("ShowOrHideAnnoToolbar", show);
    shown_ = show;
  }
  void ClearAnnotations(const PSClearAnnotationRequest& request) override {
    state_.call("ClearAnnotations", request.kind, request.first, request.second);
  }
  void reset() {
    sinks_.clear();
    shown_ = false;
  }

 private:
  SimState& state_;
  SimSinkSet<IPSShareAnnoMgrSink> sinks_;
  std::atomic<bool> shown_{false};
};

}  // namespace ps
