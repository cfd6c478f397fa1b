#pragma once

#include <atomic>
#include <chrono>

// Monotonic time of the process's run loop. Production uses RealClock; tests
// install a VirtualClock and move it forward themselves.
using TimeDelta = std::chrono::nanoseconds;
using NSTimeInterval = double;  // seconds

inline TimeDelta TimeDeltaFromSeconds(NSTimeInterval seconds) {
  return std::chrono::duration_cast<TimeDelta>(std::chrono::duration<double>(seconds));
}

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimeDelta now() const = 0;
  virtual bool isVirtual() const { return false; }
};

class RealClock final : public Clock {
 public:
  TimeDelta now() const override;
};

class VirtualClock final : public Clock {
 public:
  TimeDelta now() const override { return TimeDelta(now_.load()); }
  bool isVirtual() const override { return true; }
  void set(TimeDelta t) { now_.store(t.count()); }

 private:
  std::atomic<TimeDelta::rep> now_{0};
};
