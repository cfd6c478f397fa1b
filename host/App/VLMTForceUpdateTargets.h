#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "App/VLMTForceUpdateProtocol.h"
#include "Starling/VLRouterCenter.h"

// What a simulated meeting router keeps of its VLMTForceUpdateProtocol
// targets: each held weakly, once, in the order registered.
class VLMTForceUpdateTargets {
 public:
  void add(const std::shared_ptr<VLMTForceUpdateProtocol>& target) {
    if (!target) return;
    std::lock_guard lock(mutex_);
    for (const auto& held : targets_)
      if (held.lock() == target) return;
    targets_.push_back(target);
  }
  void remove(const VLMTForceUpdateProtocol* target) {
    std::lock_guard lock(mutex_);
    std::erase_if(targets_, [&](const auto& held) {
      auto live = held.lock();
      return !live || live.get() == target;
    });
  }
  VLRouterPoster<VLMTForceUpdateProtocol> poster() {
    std::vector<std::shared_ptr<VLMTForceUpdateProtocol>> live;
    std::lock_guard lock(mutex_);
    for (const auto& held : targets_)
      if (auto target = held.lock()) live.push_back(std::move(target));
    return VLRouterPoster<VLMTForceUpdateProtocol>(std::move(live));
  }

 private:
  std::mutex mutex_;
  std::vector<std::weak_ptr<VLMTForceUpdateProtocol>> targets_;
};
