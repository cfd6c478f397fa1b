/*
 * Publishes processor and phone-call figures as named states, and runs a repeating timer whose
 * ticks are only counted. The constructor registers the states, with one set for each phone block
 * under its own prefix. ToggleTimer starts and stops the timer, and timer_ is both its handle and
 * the sign that it runs. The counters are added to the base's output in describe and zeroed in
 * resetForTesting, which also ends the timer.
 */
#include "Curlew/CStatisticsDataModel.h"

#include "Foundation/NSTimer.h"
#include "Foundation/VLThreadCheck.h"

// The JSON library finds this overload through the argument's type, which lets declareState
// convert the calls states, each a vector of these records.
void to_json(nlohmann::json& json, const PhoneNodeData& node) {
  json = {{"callID", node.callID},
          {"peerNumber", node.peerNumber},
          {"localAddress", node.localAddress},
          {"reserved4", node.reserved4},
          {"reserved5", node.reserved5},
          {"networkDelay", node.networkDelay},
          {"sendPacketRate", node.sendPacketRate},
          {"sendSampleRate", node.sendSampleRate},
          {"sendPacketLoss", node.sendPacketLoss},
          {"sendJitter", node.sendJitter},
          {"sendBandwidth", node.sendBandwidth},
          {"sendCodec", node.sendCodec},
          {"receivePacketRate", node.receivePacketRate},
          {"receiveSampleRate", node.receiveSampleRate},
          {"receivePacketLoss", node.receivePacketLoss},
          {"receiveJitter", node.receiveJitter},
          {"receiveBandwidth", node.receiveBandwidth},
          {"receiveCodec", node.receiveCodec}};
}

CStatisticsDataModel::CStatisticsDataModel() {
  declareState("cpuUsageText", cpuUsageText);
  declareState("cpuUsageRatio", cpuUsageRatio);
  declareState("diagnosticsInstalled", diagnosticsInstalled);
  declareBlock("cloudPBX.", cloudPBX);
  declareBlock("sipIntegration.", sipIntegration);
}

void CStatisticsDataModel::declareBlock(const std::string& prefix, const CStatisticsPhoneBlock& block) {
  // The prefix keeps the two blocks apart in one flat list of names: "cloudPBX." gives
  // "cloudPBX.shown", and "sipIntegration." gives "sipIntegration.shown".
  declareState(prefix + "shown", block.shown);
  declareState(prefix + "secondFlag", block.secondFlag);
  declareState(prefix + "survivabilityShown", block.survivabilityShown);
  declareState(prefix + "hasCalls", block.hasCalls);
  declareState(prefix + "hasCallRows", block.hasCallRows);
  declareState(prefix + "registerID", block.registerID);
  declareState(prefix + "registerAddress", block.registerAddress);
  declareState(prefix + "switchInfo", block.switchInfo);
  declareState(prefix + "networkInterface", block.networkInterface);
  declareState(prefix + "survivabilityStatus", block.survivabilityStatus);
  declareState(prefix + "survivabilityAddresses", block.survivabilityAddresses);
  declareState(prefix + "calls", block.calls);
}

// Repeating a call with the same value changes nothing: on, on, off, off counts one start and one
// stop.
void CStatisticsDataModel::ToggleTimer(bool on) {
  VL_CHECK_MAIN_THREAD();
  if (!on) {
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
    ++timerStops_;
    return;
  }
  if (timer_) return;
  ++timerStarts_;
  // The callback holds a bare this, so the timer must not outlive the model; the instance from
  // GetInstance is never destroyed.
  timer_ = NSTimer::scheduledTimerWithTimeInterval(kRefreshInterval, true, [this](NSTimer&) { ++timerRefreshes_; });
}

bool CStatisticsDataModel::isTimerRunning() const {
  VL_CHECK_MAIN_THREAD();
  return timer_ != nullptr;
}

void CStatisticsDataModel::UpdateBandLimitInfo() {
  VL_CHECK_MAIN_THREAD();
  ++bandLimitUpdates_;
  if (!NSThread::isMainThread()) ++bandLimitOffMain_;
}

nlohmann::json CStatisticsDataModel::describe() const {
  VL_CHECK_MAIN_THREAD();
  auto out = CSettingDataModelBase::describe();
  out["timerRunning"] = isTimerRunning();
  out["timerStarts"] = timerStarts_;
  out["timerStops"] = timerStops_;
  out["timerRefreshes"] = timerRefreshes_;
  out["bandLimitUpdates"] = bandLimitUpdates_;
  return out;
}

void CStatisticsDataModel::resetForTesting() {
  VL_CHECK_MAIN_THREAD();
  CSettingDataModelBase::resetForTesting();
  // A timer ended here does not go through ToggleTimer, and the stop count is zeroed with the
  // others below.
  if (timer_) timer_->invalidate();
  timer_.reset();
  timerStarts_ = timerStops_ = timerRefreshes_ = bandLimitUpdates_ = bandLimitOffMain_ = 0;
}
