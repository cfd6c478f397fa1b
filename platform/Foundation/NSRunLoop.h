#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Clock.h"

struct pollfd;

// The main thread's run loop. Main-queue dispatch, delayed work, cancellable
// performs and timers all go through it and its one clock, and it waits on
// the descriptors it watches. Posting and watching are thread-safe; tasks and
// descriptor handlers run on the thread that drives the loop.
class NSRunLoop {
 public:
  using Task = std::function<void()>;
  using TimerID = std::uint64_t;
  using WatchID = std::uint64_t;
  // Called with the poll events that are ready (POLLIN, POLLOUT, POLLHUP, ...).
  using ReadyHandler = std::function<void(short revents)>;

  static NSRunLoop& mainRunLoop();

  NSRunLoop();
  ~NSRunLoop();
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

  // Descriptors. The handler runs whenever the descriptor is ready for the
  // events asked (POLLIN, POLLOUT; errors and hang-ups are always reported).
  // A watch asking for no events is left out of the wait. The watcher keeps
  // the descriptor open until it unwatches it.
  WatchID watchDescriptor(int fd, short events, ReadyHandler handler);
  void setWatchedEvents(WatchID id, short events);
  void unwatchDescriptor(WatchID id);

  // Threads.
  bool isCurrent() const;
  void attachToCurrentThread();

  // Driving. runUntilIdle runs every ready task and every timer due now, then
  // the handlers of the descriptors ready at that moment (once each) and
  // what they posted, without waiting; advanceBy (virtual clock
  // only) moves time forward, firing due timers in time order and draining
  // the tasks they post. run() waits on the real clock until stop(). A turn
  // of run() or runUntil() runs what is ready, then polls the descriptors
  // once, sleeping only when none is ready.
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
  std::size_t watchCount() const;
  // Polls of the descriptors so far, each one system call whether or not it
  // slept (tests and benchmarks count them per exchange).
  std::size_t waitCount() const;

  void setClock(std::shared_ptr<Clock> clock);
  const Clock& clock() const { return *clock_; }

 private:
  struct Timer {
    TimeDelta due;
    Task task;
  };
  struct Watch {
    int fd;
    short events;
    std::shared_ptr<ReadyHandler> handler;
  };
  bool runOne();           // one ready task or due timer; false when none
  std::size_t runReady();  // runOne until none is left
  // Waits up to `timeout` (zero: not at all) for a descriptor, a post or a
  // wake, and runs the handlers of ready descriptors; true when any ran.
  bool waitForDescriptors(TimeDelta timeout);
  void wakeLocked();

  mutable std::mutex mutex_;
  int wakeFd_ = -1;       // an eventfd the loop waits on beside its descriptors
  bool waiting_ = false;  // the loop is in its wait: posts must wake it
  std::deque<Task> tasks_;
  std::map<std::pair<TimeDelta, TimerID>, Task> timers_;  // ordered by due time, then posting order
  std::map<TimerID, TimeDelta> timerDue_;
  std::multimap<std::pair<const void*, std::string>, TimerID> performs_;
  std::map<WatchID, Watch> watches_;
  TimerID nextTimer_ = 1;
  WatchID nextWatch_ = 1;
  std::size_t waitCount_ = 0;
  std::vector<pollfd> pollFds_;  // loop thread only
  std::vector<WatchID> pollIds_;
  bool stopped_ = false;
  bool running_ = false;  // inside run()
  std::thread::id thread_;
  std::shared_ptr<Clock> clock_;
};

namespace NSThread {
bool isMainThread();
}
