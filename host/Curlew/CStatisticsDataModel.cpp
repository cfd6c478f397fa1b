#include "Curlew/CStatisticsDataModel.h"

#include "Foundation/NSTimer.h"

nlohmann::json PhoneNodeData::describe() const {
  return {{"callID", callID},
          {"peerNumber", peerNumber},
          {"localAddress", localAddress},
          {"reserved4", reserved4},
          {"reserved5", reserved5},
          {"networkDelay", networkDelay},
          {"sendPacketRate", sendPacketRate},
          {"sendSampleRate", sendSampleRate},
          {"sendPacketLoss", sendPacketLoss},
          {"sendJitter", sendJitter},
          {"sendBandwidth", sendBandwidth},
          {"sendCodec", sendCodec},
          {"receivePacketRate", receivePacketRate},
          {"receiveSampleRate", receiveSampleRate},
          {"receivePacketLoss", receivePacketLoss},
          {"receiveJitter", receiveJitter},
          {"receiveBandwidth", receiveBandwidth},
          {"receiveCodec", receiveCodec}};
}

nlohmann::json CStatisticsPhoneBlock::describe() const {
  auto rows = nlohmann::json::array();
  for (const auto& call : calls.get()) rows.push_back(call.describe());
  return {{"shown", shown.get()},
          {"secondFlag", secondFlag.get()},
          {"survivabilityShown", survivabilityShown.get()},
          {"hasCalls", hasCalls.get()},
          {"hasCallRows", hasCallRows.get()},
          {"registerID", registerID.get()},
          {"registerAddress", registerAddress.get()},
          {"switchInfo", switchInfo.get()},
          {"networkInterface", networkInterface.get()},
          {"survivabilityStatus", survivabilityStatus.get()},
          {"survivabilityAddresses", survivabilityAddresses.get()},
          {"calls", rows},
          {"callRedraws", calls.updateCountForTesting()}};
}

void CStatisticsPhoneBlock::resetForTesting() { *this = CStatisticsPhoneBlock(); }

void CStatisticsDataModel::ToggleTimer(bool on) {
  if (!on) {
    if (!timer_) return;
    timer_->invalidate();
    timer_.reset();
    ++timerStops_;
    return;
  }
  if (timer_) return;
  ++timerStarts_;
  timer_ = NSTimer::scheduledTimerWithTimeInterval(kRefreshInterval, true, [this](NSTimer&) { ++timerRefreshes_; });
}

bool CStatisticsDataModel::isTimerRunning() const { return timer_ != nullptr; }

void CStatisticsDataModel::UpdateBandLimitInfo() {
  ++bandLimitUpdates_;
  if (!NSThread::isMainThread()) ++bandLimitOffMain_;
}

nlohmann::json CStatisticsDataModel::describe() const {
  auto out = CSettingDataModelBase::describe();
  out["cpuUsageText"] = cpuUsageText.get();
  out["cpuUsageRatio"] = cpuUsageRatio.get();
  out["diagnosticsInstalled"] = diagnosticsInstalled.get();
  out["timerRunning"] = isTimerRunning();
  out["timerStarts"] = timerStarts_;
  out["timerStops"] = timerStops_;
  out["timerRefreshes"] = timerRefreshes_;
  out["bandLimitUpdates"] = bandLimitUpdates_;
  out["cloudPBX"] = cloudPBX.describe();
  out["sipIntegration"] = sipIntegration.describe();
  return out;
}

void CStatisticsDataModel::resetForTesting() {
  CSettingDataModelBase::resetForTesting();
  if (timer_) timer_->invalidate();
  timer_.reset();
  timerStarts_ = timerStops_ = timerRefreshes_ = bandLimitUpdates_ = bandLimitOffMain_ = 0;
  cpuUsageText.resetForTesting();
  cpuUsageRatio.resetForTesting();
  diagnosticsInstalled.resetForTesting();
  cloudPBX.resetForTesting();
  sipIntegration.resetForTesting();
}
