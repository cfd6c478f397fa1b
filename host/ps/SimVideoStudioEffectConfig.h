#pragma once

#include <map>
#include <mutex>

#include "ps/IPSVideoStudioEffectConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

// The studio map per scene, read back as written.
class SimVideoStudioEffectConfig : public IPSVideoStudioEffectConfig {
 public:
  explicit SimVideoStudioEffectConfig(SimState& state) : state_(state), sinks_("IPSVideoStudioEffectConfig", state) {}
  void AddSink(IPSVideoStudioEffectConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoStudioEffectConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoStudioEffectConfigSink>& sinks() { return sinks_; }
  PSStudioEffectConfig GetStudioEffectConfig(PSScene scene) override {
    state_.call("GetStudioEffectConfig", scene);
    std::lock_guard lock(mutex_);
    return config_[scene];
  }
  void SetStudioEffectConfig(PSScene scene, const PSStudioEffectConfig& config) override {
    state_.call("SetStudioEffectConfig", scene, static_cast<std::int64_t>(config.size()));
    std::lock_guard lock(mutex_);
    config_[scene] = config;
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    config_.clear();
  }

 private:
  SimState& state_;
  SimSinkSet<IPSVideoStudioEffectConfigSink> sinks_;
  std::mutex mutex_;
  std::map<PSScene, PSStudioEffectConfig> config_;
};

}  // namespace ps
