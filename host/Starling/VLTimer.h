#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Foundation/NSTimer.h"

// The kit's named repeating timers, per target, on the main run loop. The
// handler gets the tick count, 1 on the first tick; a timer ends after its
// repetitions or when removed.
class VLTimer {
 public:
  using Handler = std::function<void(std::uint64_t tick)>;
  explicit VLTimer(double interval) : interval_(interval) {}
  ~VLTimer() {
    for (auto& [key, timer] : timers_) timer->invalidate();
  }
  double interval() const { return interval_; }

  void addTimer(const void* target, const std::string& name, double interval, std::uint64_t repeatNumber,
                Handler handler) {
    removeTimer(target, name);
    auto ticks = std::make_shared<std::uint64_t>(0);
    Key key{target, name};
    auto timer = NSTimer::scheduledTimerWithTimeInterval(
        interval, true, [this, key, ticks, repeatNumber, handler = std::move(handler)](NSTimer& t) {
          auto tick = ++*ticks;
          if (tick >= repeatNumber) {
            t.invalidate();
            timers_.erase(key);
          }
          if (handler) handler(tick);
        });
    timers_[key] = timer;
  }
  bool isExistTimer(const void* target, const std::string& name) const { return timers_.count({target, name}) != 0; }
  void removeTimer(const void* target, const std::string& name) {
    auto it = timers_.find({target, name});
    if (it == timers_.end()) return;
    it->second->invalidate();
    timers_.erase(it);
  }

 private:
  using Key = std::pair<const void*, std::string>;
  double interval_;
  std::map<Key, std::shared_ptr<NSTimer>> timers_;
};
