#pragma once

#include <mutex>
#include <vector>

#include "ps/IPSVideoFilterConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

class SimVideoFilterConfig : public IPSVideoFilterConfig {
 public:
  explicit SimVideoFilterConfig(SimState& state) : state_(state), sinks_("IPSVideoFilterConfig", state) {}
  void AddSink(IPSVideoFilterConfigSink* sink) override { sinks_.add(sink); }
  void RemoveSink(IPSVideoFilterConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSVideoFilterConfigSink>& sinks() { return sinks_; }
  std::vector<PSVideoFilterSingleConfig> GetAppliedVideoFilters(PSScene scene) override {
    state_.call("GetAppliedVideoFilters", scene);
    std::lock_guard lock(mutex_);
    return applied_;
  }
  void setAppliedFilters(std::vector<PSVideoFilterSingleConfig> filters) {
    std::lock_guard lock(mutex_);
    applied_ = std::move(filters);
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    applied_.clear();
  }

 private:
  SimState& state_;
  SimSinkSet<IPSVideoFilterConfigSink> sinks_;
  std::mutex mutex_;
  std::vector<PSVideoFilterSingleConfig> applied_;
};

}  // namespace ps
