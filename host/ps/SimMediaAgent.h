/*
 * Acts as the entry point to the media interfaces: each getter looks its interface up in SimState
 * by name on every call, so nothing is cached here and a change there shows at the next call.
 */
#pragma once

#include <atomic>

#include "ps/IPSAudioAgent.h"
#include "ps/IPSCanvasMgr.h"
#include "ps/IPSMediaAgent.h"
#include "ps/IPSMediaClient.h"
#include "ps/IPSMediaDataUtil.h"
#include "ps/IPSRenderMgr.h"
#include "ps/IPSShareAgent.h"
#include "ps/IPSVideoAgent.h"
#include "ps/SimState.h"

namespace ps {

class SimMediaAgent : public IPSMediaAgent {
 public:
  explicit SimMediaAgent(SimState& state) : state_(state) {}

  IPSMediaClient* GetMediaClient() override { return state_.get<IPSMediaClient>("IPSMediaClient"); }
  IPSAudioAgent* GetAudioAgent() override { return state_.get<IPSAudioAgent>("IPSAudioAgent"); }
  IPSVideoAgent* GetVideoAgent() override { return state_.get<IPSVideoAgent>("IPSVideoAgent"); }
  IPSShareAgent* GetShareAgent() override { return state_.get<IPSShareAgent>("IPSShareAgent"); }
  IPSRenderMgr* GetRenderMgr() override { return state_.get<IPSRenderMgr>("IPSRenderMgr"); }
  IPSCanvasMgr* GetCanvasMgr() override { return state_.get<IPSCanvasMgr>("IPSCanvasMgr"); }
  void SetMediaDataUtil(IPSMediaDataUtil* util) override {
    // Kept as a plain pointer that is never deleted here; whoever passed it in must keep it alive
    // while it may be used.
    mediaDataUtil_ = util;
    // Records only that the call happened, not which pointer came.
    state_.record("SetMediaDataUtil");
  }

  IPSMediaDataUtil* mediaDataUtil() const { return mediaDataUtil_; }
  void reset() { mediaDataUtil_ = nullptr; }

 private:
  SimState& state_;
  std::atomic<IPSMediaDataUtil*> mediaDataUtil_{nullptr};
};

}  // namespace ps
