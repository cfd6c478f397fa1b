#pragma once

#include "ps/IPSVideoAgent.h"
#include "ps/IPSVideoConfig.h"
#include "ps/IPSVideoDeviceMgr.h"
#include "ps/SimState.h"

namespace ps {

class SimVideoAgent : public IPSVideoAgent {
 public:
  explicit SimVideoAgent(SimState& state) : state_(state) {}
  IPSVideoConfig* GetVideoConfig() override { return state_.get<IPSVideoConfig>("IPSVideoConfig"); }
  IPSVideoDeviceMgr* GetVideoDeviceMgr() override { return state_.get<IPSVideoDeviceMgr>("IPSVideoDeviceMgr"); }

 private:
  SimState& state_;
};

}  // namespace ps
