#pragma once

#include <functional>
#include <memory>

#include "Foundation/NSTimer.h"

// Coalesces calls: once marked as needing a call, the action runs one time
// when the interval has passed on the main run loop's clock, however often
// it was marked meanwhile.
class VLDelayCall {
 public:
  using Action = std::function<void()>;
  VLDelayCall(double timeInterval, Action action) : interval_(timeInterval), action_(std::move(action)) {}
  ~VLDelayCall() {
    if (timer_) timer_->invalidate();
  }
  double timeInterval() const { return interval_; }
  bool needsCall() const { return timer_ != nullptr; }
  void setNeedsCall(bool needs) {
    if (!needs) {
      if (timer_) timer_->invalidate();
      timer_.reset();
      return;
    }
    if (timer_) return;
    timer_ = NSTimer::scheduledTimerWithTimeInterval(interval_, false, [this](NSTimer&) {
      timer_.reset();
      if (action_) action_();
    });
  }

 private:
  double interval_;
  Action action_;
  std::shared_ptr<NSTimer> timer_;
};
