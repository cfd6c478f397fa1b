#pragma once

#include <utility>

#include "Foundation/NSRunLoop.h"

namespace vui {

class IStateObserver {
 public:
  // Whether a write tells the panel (which then redraws what is bound).
  static constexpr bool Update = true;
  static constexpr bool NoUpdate = false;
};

// One value of a panel data model. A write stores the value only when it
// differs from the held one; the panel hears of it only with the update flag
// on. Data models are used on the main thread only: a write from another
// thread is counted so tests can catch it.
template <class T>
class State {
 public:
  State() = default;
  explicit State(T value) : value_(std::move(value)) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }

  // YES when the value changed.
  bool set(const T& value, bool update = IStateObserver::Update) {
    if (!NSThread::isMainThread()) ++offMainThreadWrites_;
    if (value_ == value) return false;
    value_ = value;
    if (update) ++updates_;
    return true;
  }

  // Test controls: changes the panel heard of, writes made off the main thread.
  int updateCountForTesting() const { return updates_; }
  int offMainThreadWritesForTesting() const { return offMainThreadWrites_; }
  void resetForTesting(T value = T{}) {
    value_ = std::move(value);
    updates_ = offMainThreadWrites_ = 0;
  }

 private:
  T value_{};
  int updates_ = 0;
  int offMainThreadWrites_ = 0;
};

}  // namespace vui
