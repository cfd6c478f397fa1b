#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Foundation/Clock.h"

// The main thread's run loop. Main-queue dispatch, delayed work, cancellable
// performs and timers all go through it and its one clock. Posting is
// thread-safe; tasks run on the thread that drives the loop.
class NSRunLoop {
 public:
  using Task = std::function<void()>;
  using TimerID = std::uint64_t;

  static NSRunLoop& mainRunLoop();

  NSRunLoop();
  NSRunLoop(const NSRunLoop&) = delete;
  NSRunLoop& operator=(const NSRunLoop&) = delete;

  // Work.
  void post(Task task);
  TimerID postDelayed(TimeDelta delay, Task task);
  bool cancel(TimerID id);
  TimeDelta now() const;

  // Delayed performs keyed by target and selector name, as
  // performSelector:withObject:afterDelay: and its cancellation.
  void performAfterDelay(const void* target, const std::string& selector, NSTimeInterval delay, Task task);
  void cancelPreviousPerformRequests(const void* target, const std::string& selector = {});

  // Threads.
  bool isCurrent() const;
  void attachToCurrentThread();

  // Driving. runUntilIdle runs every ready task and every timer due now;
  // advanceBy (virtual clock only) moves time forward, firing due timers in
  // time order and draining the tasks they post. run() waits on the real
  // clock until stop().
  std::size_t runUntilIdle();
  void advanceBy(TimeDelta delta);
  void run();
  // Runs until the predicate holds or the real-clock timeout passes.
  bool runUntil(const std::function<bool()>& done, TimeDelta timeout);
  void stop();

  std::size_t pendingTaskCount() const;
  std::size_t pendingTimerCount() const;
  // Drops every task, timer and delayed perform not yet run (tests).
  void discardPendingForTesting();

  void setClock(std::shared_ptr<Clock> clock);
  const Clock& clock() const { return *clock_; }

 private:
  struct Timer {
    TimeDelta due;
    Task task;
  };
  bool runOne();  // one ready task or due timer; false when none

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  std::map<std::pair<TimeDelta, TimerID>, Task> timers_;  // ordered by due time, then posting order
  std::map<TimerID, TimeDelta> timerDue_;
  std::multimap<std::pair<const void*, std::string>, TimerID> performs_;
  TimerID nextTimer_ = 1;
  bool stopped_ = false;
  std::thread::id thread_;
  std::shared_ptr<Clock> clock_;
};

namespace NSThread {
bool isMainThread();
}
