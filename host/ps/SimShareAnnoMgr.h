/*
 * Simulates the annotation toolbar as one shown flag, which starts hidden. Showing or hiding sets
 * the flag and the query reads it back as 1 or 0, while clearing annotations is only logged.
 */
#pragma once

#include <atomic>

#include "ps/IPSShareAnnoMgr.h"
#include "ps/SimInterface.h"

namespace ps {

class SimShareAnnoMgr : public SimInterface<IPSShareAnnoMgr, IPSShareAnnoMgrSink> {
 public:
  explicit SimShareAnnoMgr(SimState& state) : SimInterface("IPSShareAnnoMgr", state) {}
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
  // Forgets the sinks and hides the toolbar without logging a call.
  void reset() {
    sinks_.clear();
    shown_ = false;
  }

 private:
  std::atomic<bool> shown_{false};
};

}  // namespace ps
