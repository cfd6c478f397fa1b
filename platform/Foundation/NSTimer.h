#pragma once

#include <functional>
#include <memory>

#include "Foundation/NSObject.h"
#include "Foundation/NSRunLoop.h"

// A timer on the main run loop. The run loop keeps a scheduled timer alive
// until it is invalidated (or, when not repeating, until it fired).
class NSTimer : public NSObject {
 public:
  using Block = std::function<void(NSTimer&)>;

  static std::shared_ptr<NSTimer> scheduledTimerWithTimeInterval(NSTimeInterval interval, bool repeats, Block block);

  void invalidate();
  bool isValid() const { return valid_; }
  NSTimeInterval timeInterval() const { return interval_; }

  NSTimer(NSTimeInterval interval, bool repeats, Block block);

 private:
  void schedule();

  NSTimeInterval interval_;
  bool repeats_;
  Block block_;
  bool valid_ = true;
  NSRunLoop::TimerID pending_ = 0;
};
