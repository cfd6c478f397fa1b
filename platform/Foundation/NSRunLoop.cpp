#include "Foundation/NSRunLoop.h"

#include <cassert>

NSRunLoop& NSRunLoop::mainRunLoop() {
  static NSRunLoop* loop = new NSRunLoop();  // never destroyed: posts may arrive during exit
  return *loop;
}

NSRunLoop::NSRunLoop() : thread_(std::this_thread::get_id()), clock_(std::make_shared<RealClock>()) {}

void NSRunLoop::post(Task task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_all();
}

NSRunLoop::TimerID NSRunLoop::postDelayed(TimeDelta delay, Task task) {
  TimerID id;
  {
    std::lock_guard lock(mutex_);
    id = nextTimer_++;
    TimeDelta due = clock_->now() + (delay.count() > 0 ? delay : TimeDelta(0));
    timers_.emplace(std::make_pair(due, id), std::move(task));
    timerDue_.emplace(id, due);
  }
  wake_.notify_all();
  return id;
}

bool NSRunLoop::cancel(TimerID id) {
  std::lock_guard lock(mutex_);
  auto it = timerDue_.find(id);
  if (it == timerDue_.end()) return false;
  timers_.erase({it->second, id});
  timerDue_.erase(it);
  return true;
}

TimeDelta NSRunLoop::now() const {
  std::lock_guard lock(mutex_);
  return clock_->now();
}

void NSRunLoop::performAfterDelay(const void* target, const std::string& selector, NSTimeInterval delay, Task task) {
  auto key = std::make_pair(target, selector);
  auto holder = std::make_shared<TimerID>(0);
  TimerID id = postDelayed(TimeDeltaFromSeconds(delay), [this, key, holder, task = std::move(task)] {
    {
      std::lock_guard lock(mutex_);
      auto range = performs_.equal_range(key);
      for (auto it = range.first; it != range.second; ++it) {
        if (it->second == *holder) {
          performs_.erase(it);
          break;
        }
      }
    }
    task();
  });
  std::lock_guard lock(mutex_);
  *holder = id;
  if (timerDue_.count(id)) performs_.emplace(key, id);
}

void NSRunLoop::cancelPreviousPerformRequests(const void* target, const std::string& selector) {
  std::lock_guard lock(mutex_);
  for (auto it = performs_.begin(); it != performs_.end();) {
    if (it->first.first == target && (selector.empty() || it->first.second == selector)) {
      auto due = timerDue_.find(it->second);
      if (due != timerDue_.end()) {
        timers_.erase({due->second, it->second});
        timerDue_.erase(due);
      }
      it = performs_.erase(it);
    } else {
      ++it;
    }
  }
}

bool NSRunLoop::isCurrent() const {
  std::lock_guard lock(mutex_);
  return thread_ == std::this_thread::get_id();
}

void NSRunLoop::attachToCurrentThread() {
  std::lock_guard lock(mutex_);
  thread_ = std::this_thread::get_id();
}

bool NSRunLoop::runOne() {
  Task task;
  {
    std::lock_guard lock(mutex_);
    if (!tasks_.empty()) {
      task = std::move(tasks_.front());
      tasks_.pop_front();
    } else if (!timers_.empty() && timers_.begin()->first.first <= clock_->now()) {
      auto it = timers_.begin();
      task = std::move(it->second);
      timerDue_.erase(it->first.second);
      timers_.erase(it);
    } else {
      return false;
    }
  }
  task();
  return true;
}

std::size_t NSRunLoop::runUntilIdle() {
  std::size_t ran = 0;
  while (runOne()) ++ran;
  return ran;
}

void NSRunLoop::advanceBy(TimeDelta delta) {
  auto* virtualClock = dynamic_cast<VirtualClock*>(clock_.get());
  assert(virtualClock && "advanceBy needs a virtual clock");
  TimeDelta target = virtualClock->now() + delta;
  runUntilIdle();
  for (;;) {
    TimeDelta next;
    {
      std::lock_guard lock(mutex_);
      if (timers_.empty() || timers_.begin()->first.first > target) break;
      next = timers_.begin()->first.first;
    }
    if (next > virtualClock->now()) virtualClock->set(next);
    runUntilIdle();
  }
  virtualClock->set(target);
  runUntilIdle();
}

void NSRunLoop::run() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = false;
  }
  for (;;) {
    runUntilIdle();
    std::unique_lock lock(mutex_);
    if (stopped_) return;
    if (!tasks_.empty()) continue;
    if (timers_.empty()) {
      wake_.wait(lock);
    } else {
      TimeDelta wait = timers_.begin()->first.first - clock_->now();
      if (wait.count() > 0) wake_.wait_for(lock, wait);
    }
  }
}

bool NSRunLoop::runUntil(const std::function<bool()>& done, TimeDelta timeout) {
  RealClock real;
  TimeDelta deadline = real.now() + timeout;
  for (;;) {
    runUntilIdle();
    if (done()) return true;
    if (real.now() >= deadline) return false;
    std::unique_lock lock(mutex_);
    if (!tasks_.empty()) continue;
    TimeDelta wait = deadline - real.now();
    if (!timers_.empty()) wait = std::min(wait, timers_.begin()->first.first - clock_->now());
    if (wait.count() > 0) wake_.wait_for(lock, std::min<TimeDelta>(wait, std::chrono::milliseconds(20)));
  }
}

void NSRunLoop::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  wake_.notify_all();
}

std::size_t NSRunLoop::pendingTaskCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

std::size_t NSRunLoop::pendingTimerCount() const {
  std::lock_guard lock(mutex_);
  return timers_.size();
}

void NSRunLoop::discardPendingForTesting() {
  std::deque<Task> tasks;
  std::map<std::pair<TimeDelta, TimerID>, Task> timers;
  {
    std::lock_guard lock(mutex_);
    tasks.swap(tasks_);
    timers.swap(timers_);
    timerDue_.clear();
    performs_.clear();
  }
}

void NSRunLoop::setClock(std::shared_ptr<Clock> clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

bool NSThread::isMainThread() { return NSRunLoop::mainRunLoop().isCurrent(); }
