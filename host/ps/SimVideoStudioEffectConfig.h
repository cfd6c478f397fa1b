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
  // What was written reads back (a seeded answer until then).
  std::int32_t IsStudioEffectSettingPersist(PSScene scene, std::int32_t option) override {
    state_.call("IsStudioEffectSettingPersist", scene, option);
    return static_cast<std::int32_t>(state_.answer("IsStudioEffectSettingPersist", 0));
  }
  void SetStudioEffectSettingPersist(PSScene scene, bool persist) override {
    state_.call("SetStudioEffectSettingPersist", scene, persist);
    state_.setAnswer("IsStudioEffectSettingPersist", persist ? 1 : 0);
  }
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
