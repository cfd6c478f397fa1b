/*
 * Keeps two tooltip numbers behind a mutex and takes the other share settings from SimState. Every
 * getter and setter logs its call, but reset() does not.
 */
#pragma once

#include <mutex>

#include "ps/IPSShareConfig.h"
#include "ps/SimState.h"

namespace ps {

// Share settings: the tooltips read back what was written (enabled, 1, at
// first); desktop sharing and the desktop count are seeded answers.
class SimShareConfig : public IPSShareConfig {
 public:
  explicit SimShareConfig(SimState& state) : state_(state) {}
  // The scene is logged but does not select the answer: one seeded value covers all scenes, 0
  // until set.
  int IsShareDesktopDisabled(PSScene scene) override { return state_.fact("IsShareDesktopDisabled", 0, scene); }
  std::int32_t GetMultiSelectAppShareTooltip(std::int32_t option, bool* mandatory) override {
    // The log shows only whether a flag pointer was passed. The flag itself is never written, so
    // the caller's value stays.
    state_.call("GetMultiSelectAppShareTooltip", option, mandatory != nullptr);
    std::lock_guard lock(mutex_);
    return appTooltip_;
  }
  void SetMultiSelectAppShareTooltip(std::int32_t option, std::int32_t value) override {
    state_.call("SetMultiSelectAppShareTooltip", option, value);
    std::lock_guard lock(mutex_);
    // One value serves every option: after writing 0 for option 2, reading option 5 also gives 0.
    appTooltip_ = value;
  }
  std::int32_t GetMultiSelectDesktopShareTooltip(std::int32_t option, bool* mandatory) override {
    state_.call("GetMultiSelectDesktopShareTooltip", option, mandatory != nullptr);
    std::lock_guard lock(mutex_);
    return desktopTooltip_;
  }
  void SetMultiSelectDesktopShareTooltip(std::int32_t option, std::int32_t value) override {
    state_.call("SetMultiSelectDesktopShareTooltip", option, value);
    std::lock_guard lock(mutex_);
    desktopTooltip_ = value;
  }
  std::int32_t GetMaxNumberSelectMultiDesktop(PSScene scene) override {
    // Answers 4 until seeded; queued answers are used up first, one per call.
    return state_.fact<std::int32_t>("GetMaxNumberSelectMultiDesktop", 4, scene);
  }
  // Seeded answers live in SimState and survive this.
  void reset() {
    std::lock_guard lock(mutex_);
    appTooltip_ = desktopTooltip_ = 1;
  }

 private:
  SimState& state_;
  std::mutex mutex_;
  std::int32_t appTooltip_ = 1;
  std::int32_t desktopTooltip_ = 1;
};

}  // namespace ps
