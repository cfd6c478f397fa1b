/*
 * Looks up the share configuration and the capture manager in SimState on each call, so a change
 * in availability shows at once and either may be null.
 */
#pragma once

#include "ps/IPSShareAgent.h"
#include "ps/IPSShareCaptureMgr.h"
#include "ps/IPSShareConfig.h"
#include "ps/SimState.h"

namespace ps {

class SimShareAgent : public IPSShareAgent {
 public:
  explicit SimShareAgent(SimState& state) : state_(state) {}
  IPSShareConfig* GetShareConfig() override { return state_.get<IPSShareConfig>("IPSShareConfig"); }
  IPSShareCaptureMgr* GetShareCaptureMgr() override { return state_.get<IPSShareCaptureMgr>("IPSShareCaptureMgr"); }

 private:
  SimState& state_;
};

}  // namespace ps
