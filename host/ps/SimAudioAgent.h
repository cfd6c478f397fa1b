/*
 * Leads callers from the audio agent to the device manager and the audio config, both looked up by
 * name in the shared state.
 */
#pragma once

#include "ps/IPSAudioAgent.h"
#include "ps/IPSAudioConfig.h"
#include "ps/IPSAudioDeviceMgr.h"
#include "ps/SimState.h"

namespace ps {

class SimAudioAgent : public IPSAudioAgent {
 public:
  explicit SimAudioAgent(SimState& state) : state_(state) {}
  IPSAudioDeviceMgr* GetAudioDeviceMgr() override { return state_.get<IPSAudioDeviceMgr>("IPSAudioDeviceMgr"); }
  IPSAudioConfig* GetAudioConfig() override { return state_.get<IPSAudioConfig>("IPSAudioConfig"); }

 private:
  // Held by reference, so the state must outlive the agent.
  SimState& state_;
};

}  // namespace ps
