/*
 * Simulates the service's root object, from which callers reach the media agent, context, web
 * agent and recognition agent. It owns none of them: each getter looks its object up by interface
 * name in the shared state. The requests are recorded there as text.
 */
#pragma once

#include "ps/IPSApp.h"
#include "ps/IPSContext.h"
#include "ps/IPSMediaAgent.h"
#include "ps/IPSSmartRecognitionAgent.h"
#include "ps/IPSWebAgentAPI.h"
#include "ps/SimInterface.h"

namespace ps {

class SimApp : public SimInterface<IPSApp, IPSAppSink> {
 public:
  explicit SimApp(SimState& state) : SimInterface("IPSApp", state) {}

  IPSMediaAgent* GetMediaAgent() override { return state_.get<IPSMediaAgent>("IPSMediaAgent"); }
  IPSContext* GetContext() override { return state_.get<IPSContext>("IPSContext"); }
  IPSWebAgentAPI* GetWebAgentAPI() override { return state_.get<IPSWebAgentAPI>("IPSWebAgentAPI"); }
  IPSSmartRecognitionAgent* GetSmartRecognitionAgent() override {
    return state_.get<IPSSmartRecognitionAgent>("IPSSmartRecognitionAgent");
  }
  void SetNeedSmartRecognitionPopup(std::int32_t type, bool popup) override {
    state_.record("SetNeedSmartRecognitionPopup " + std::to_string(type) + " " + std::to_string(popup));
    // The service keeps the agreement to the voice disclaimer.
    if (type == 1 && !popup) state_.setAnswer("IsAgreedSmartRecognitionVoiceDisclaimer", 1);
  }
  std::int32_t RequestReuseSntImage() override {
    state_.record("RequestReuseSntImage");
    return state_.reuseSntImageAnswer();
  }
  void RequestReuseSntRecording() override { state_.record("RequestReuseSntRecording"); }
  void RequestReuseSmartRecording() override { state_.record("RequestReuseSmartRecording"); }
};

}  // namespace ps
