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
  void SetMagicWindowFilterOnOff(bool on) override { state_.call("SetMagicWindowFilterOnOff", on); }
  void ChangeShareFilterWindowID(std::uint32_t windowID, bool on) override {
    state_.call("ChangeShareFilterWindowID", windowID, on);
  }
  void SetSupportCaptureRetina(bool support) override { state_.call("SetSupportCaptureRetina", support); }
  void UpdateShareFilterMode(std::int32_t mode) override { state_.call("UpdateShareFilterMode", mode); }
  void UpdateHighlightMouseClick(bool highlight) override { state_.call("UpdateHighlightMouseClick", highlight); }
  void SetOptimizeForVideoCapture(bool optimize) override { state_.call("SetOptimizeForVideoCapture", optimize); }

 private:
  SimState& state_;
  SimSinkSet<IPSShareCaptureMgrSink> sinks_;
};

}  // namespace ps
