/*
 * Logs the capture settings it is given and keeps none of them, so the shared log is the only
 * place to see what was set. The annotation manager is looked up in SimState on each call and is
 * null while unavailable or unregistered.
 */
#pragma once

#include "ps/IPSShareAnnoMgr.h"
#include "ps/IPSShareCaptureMgr.h"
#include "ps/SimInterface.h"

namespace ps {

class SimShareCaptureMgr : public SimInterface<IPSShareCaptureMgr, IPSShareCaptureMgrSink> {
 public:
  explicit SimShareCaptureMgr(SimState& state) : SimInterface("IPSShareCaptureMgr", state) {}
  IPSShareAnnoMgr* GetShareAnnoMgr() override { return state_.get<IPSShareAnnoMgr>("IPSShareAnnoMgr"); }
  void SetMagicWindowFilterOnOff(bool on) override { state_.call("SetMagicWindowFilterOnOff", on); }
  // Window 7 switched on is logged as "ChangeShareFilterWindowID 7 1"; no list of filtered windows
  // is kept.
  void ChangeShareFilterWindowID(std::uint32_t windowID, bool on) override {
    state_.call("ChangeShareFilterWindowID", windowID, on);
  }
  void SetSupportCaptureRetina(bool support) override { state_.call("SetSupportCaptureRetina", support); }
  void UpdateShareFilterMode(std::int32_t mode) override { state_.call("UpdateShareFilterMode", mode); }
  void UpdateHighlightMouseClick(bool highlight) override { state_.call("UpdateHighlightMouseClick", highlight); }
  void SetOptimizeForVideoCapture(bool optimize) override { state_.call("SetOptimizeForVideoCapture", optimize); }

 private:
};

}  // namespace ps
