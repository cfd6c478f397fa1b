/*
 * Counts entered work under a mutex and wakes waiters on each leave. A wait takes one of three
 * paths: no deadline, a real clock that times the condition variable, or a virtual clock whose
 * deadline is a timer on the main loop.
 */
#include "Dispatch/DispatchGroup.h"

#include <condition_variable>
#include <mutex>

#include "Foundation/NSRunLoop.h"

class DispatchGroup : public std::enable_shared_from_this<DispatchGroup> {
 public:
  void enter() {
    std::lock_guard lock(mutex_);
    ++count_;
  }
  void leave() {
    {
      std::lock_guard lock(mutex_);
      // An extra leave stops at zero; a negative count would never satisfy the wait.
      if (count_ > 0) --count_;
    }
    changed_.notify_all();
  }
  long wait(dispatch_time_t timeout);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  long count_ = 0;
};

long DispatchGroup::wait(dispatch_time_t timeout) {
  std::unique_lock lock(mutex_);
  auto done = [&] { return count_ == 0; };
  if (timeout == DISPATCH_TIME_FOREVER) {
    changed_.wait(lock, done);
    return 0;
  }
  auto& loop = NSRunLoop::mainRunLoop();
  TimeDelta remaining = timeout - loop.now();
  if (!loop.clock().isVirtual()) {
    return changed_.wait_for(lock, remaining, done) ? 0 : 1;
  }
  if (done()) return 0;
  if (NSThread::isMainThread() || remaining.count() <= 0) return 1;
  // The deadline is a timer on the main loop: it fires when the test moves
  // the virtual clock past it.
  auto passed = std::make_shared<bool>(false);
  // The timer block takes mutex_ too, so the lock is not held while calling into the run loop.
  lock.unlock();
  auto timer = loop.postDelayed(remaining, [self = shared_from_this(), passed] {
    {
      std::lock_guard inner(self->mutex_);
      *passed = true;
    }
    self->changed_.notify_all();
  });
  lock.lock();
  changed_.wait(lock, [&] { return done() || *passed; });
  // The result comes from the count, not the flag, so work that has left by the time the waiter
  // wakes gives 0 even if the deadline passed as well.
  bool finished = done();
  lock.unlock();
  loop.cancel(timer);
  return finished ? 0 : 1;
}

dispatch_group_t dispatch_group_create() { return std::make_shared<DispatchGroup>(); }

void dispatch_group_enter(const dispatch_group_t& group) {
  if (group) group->enter();
}

void dispatch_group_leave(const dispatch_group_t& group) {
  if (group) group->leave();
}

long dispatch_group_wait(const dispatch_group_t& group, dispatch_time_t timeout) {
  return group ? group->wait(timeout) : 0;
}
