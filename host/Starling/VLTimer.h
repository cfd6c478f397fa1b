#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Foundation/NSTimer.h"

// The kit's named repeating timers, per target, on the main run loop. The
// handler gets the tick count, 1 on the first tick, and a stop flag it may
// set to end the timer; a timer also ends after its repetitions or when
// removed.
class VLTimer {
 public:
  using Handler = std::function<void(std::uint64_t tick)>;
  using StopHandler = std::function<void(std::uint64_t tick, bool* stop)>;
  explicit VLTimer(double interval) : interval_(interval) {}
  ~VLTimer() {
    for (auto& [key, timer] : timers_) timer->invalidate();
  }
  double interval() const { return interval_; }

  void addTimer(const void* target, const std::string& name, double interval, std::uint64_t repeatNumber,
                Handler handler) {
    addTimer(target, name, interval, repeatNumber, [handler = std::move(handler)](std::uint64_t tick, bool*) {
      if (handler) handler(tick);
    });
  }
  void addTimer(const void* target, const std::string& name, double interval, std::uint64_t repeatNumber,
                StopHandler handler) {
    removeTimer(target, name);
    auto ticks = std::make_shared<std::uint64_t>(0);
    Key key{target, name};
    auto timer = NSTimer::scheduledTimerWithTimeInterval(
        interval, true, [this, key, ticks, repeatNumber, handler = std::move(handler)](NSTimer& t) {
          auto tick = ++*ticks;
          bool stop = tick >= repeatNumber;
          auto run = handler;  // ending the timer below releases this block
          if (stop) end(key, t);
          if (run) run(tick, &stop);
          if (stop) end(key, t);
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
  // Every timer of the target.
  void removeTimerWithTarget(const void* target) {
    for (auto it = timers_.begin(); it != timers_.end();) {
      if (it->first.first == target) {
        it->second->invalidate();
        it = timers_.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  using Key = std::pair<const void*, std::string>;
  // Only the timer that ticked: a handler may have replaced it under its name.
  void end(const Key& key, NSTimer& ticked) {
    ticked.invalidate();
    auto it = timers_.find(key);
    if (it != timers_.end() && it->second.get() == &ticked) timers_.erase(it);
  }
  double interval_;
  std::map<Key, std::shared_ptr<NSTimer>> timers_;
};
