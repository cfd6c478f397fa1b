/*
 * Runs queued tasks, due timers and descriptor handlers on whichever thread calls run, runUntil,
 * runUntilIdle or advanceBy. One mutex guards the queues, maps and flags, and it is released
 * before a task or handler is called, so those may post, cancel or watch in turn. When nothing is
 * ready the loop sleeps in ppoll on the watched descriptors and an eventfd, which posts, watch
 * changes and stop write to during the wait. A pending timer has an entry in timers_ and one in
 * timerDue_, which must come and go together.
 */
#include "Foundation/NSRunLoop.h"
#include "Foundation/VLThreadCheck.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <vector>

NSRunLoop& NSRunLoop::mainRunLoop() {
  static NSRunLoop* loop = new NSRunLoop();  // never destroyed: posts may arrive during exit
  return *loop;
}

// The constructing thread counts as the loop's own until attachToCurrentThread is called; for the
// main loop that is the first caller of mainRunLoop().
NSRunLoop::NSRunLoop()
    : wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      thread_(std::this_thread::get_id()),
      clock_(std::make_shared<RealClock>()) {}

NSRunLoop::~NSRunLoop() {
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void NSRunLoop::wakeLocked() {
  if (!waiting_) return;  // a loop that is not waiting sees the change before it waits
  std::uint64_t one = 1;
  ssize_t written = ::write(wakeFd_, &one, sizeof(one));  // fails only when already far from zero
  (void)written;
}

void NSRunLoop::post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  wakeLocked();
}

NSRunLoop::TimerID NSRunLoop::postDelayed(TimeDelta delay, Task task) {
  std::lock_guard lock(mutex_);
  TimerID id = nextTimer_++;
  TimeDelta due = clock_->now() + (delay.count() > 0 ? delay : TimeDelta(0));
  // Ids only grow, so timers with the same due time run in posting order: (100, 1) comes before
  // (100, 2).
  timers_.emplace(std::make_pair(due, id), std::move(task));
  timerDue_.emplace(id, due);
  wakeLocked();
  return id;
}

// False once the timer has run, started or been cancelled, since runOne drops both entries before
// it calls the task.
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
  // The closure is made before the id is known, so it reads the id from a shared cell filled in
  // below.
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
  // The timer may have been taken on the loop's thread since postDelayed returned; its task would
  // not remove an entry added now.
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

NSRunLoop::WatchID NSRunLoop::watchDescriptor(int fd, short events, ReadyHandler handler) {
  std::lock_guard lock(mutex_);
  WatchID id = nextWatch_++;
  watches_.emplace(id, Watch{fd, events, std::make_shared<ReadyHandler>(std::move(handler))});
  wakeLocked();
  return id;
}

void NSRunLoop::setWatchedEvents(WatchID id, short events) {
  std::lock_guard lock(mutex_);
  auto it = watches_.find(id);
  if (it == watches_.end() || it->second.events == events) return;
  it->second.events = events;
  wakeLocked();
}

void NSRunLoop::unwatchDescriptor(WatchID id) {
  std::lock_guard lock(mutex_);
  watches_.erase(id);
  wakeLocked();
}

// Lists the descriptors under the lock, polls without it, then looks each ready watch up again by
// id. fds[0] is the eventfd, so fds[i] belongs to ids[i - 1]. A wake alone runs no handler and
// returns false.
bool NSRunLoop::waitForDescriptors(TimeDelta timeout) {
  // Each turn reuses the last one's lists; a wait nested in a handler finds
  // them taken and makes its own.
  std::vector<pollfd> fds = std::move(pollFds_);
  std::vector<WatchID> ids = std::move(pollIds_);
  fds.clear();
  ids.clear();
  {
    std::lock_guard lock(mutex_);
    // A post made since the caller last looked found waiting_ false and wrote no wake, so the wait
    // must not sleep. stopped_ stays true after run() returns and therefore counts only while
    // running_, or a later runUntil would poll without ever sleeping.
    if (!tasks_.empty() || (running_ && stopped_)) timeout = TimeDelta::zero();
    fds.reserve(watches_.size() + 1);
    ids.reserve(watches_.size());
    fds.push_back({wakeFd_, POLLIN, 0});
    for (const auto& [id, watch] : watches_) {
      if (watch.events == 0) continue;
      fds.push_back({watch.fd, watch.events, 0});
      ids.push_back(id);
    }
    waiting_ = timeout != TimeDelta::zero();
  }
  timespec wait{};
  bool forever = timeout == TimeDelta::max();
  if (!forever) {
    auto nanoseconds = std::max<TimeDelta::rep>(timeout.count(), 0);
    wait.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    wait.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
  }
  int ready = ::ppoll(fds.data(), fds.size(), forever ? nullptr : &wait, nullptr);
  {
    std::lock_guard lock(mutex_);
    waiting_ = false;
    ++waitCount_;
  }
  if (ready <= 0) {  // timed out, or interrupted by a signal
    pollFds_ = std::move(fds);
    pollIds_ = std::move(ids);
    return false;
  }
  // Reading resets the eventfd to zero; left readable, it would end each later wait at once.
  if (fds[0].revents & POLLIN) {
    std::uint64_t count;
    ssize_t drained = ::read(wakeFd_, &count, sizeof(count));
    (void)drained;
  }
  bool ran = false;
  for (std::size_t i = 1; i < fds.size(); ++i) {
    if (fds[i].revents == 0) continue;
    std::shared_ptr<ReadyHandler> handler;
    {
      // An earlier handler of this turn may have unwatched it.
      std::lock_guard lock(mutex_);
      auto it = watches_.find(ids[i - 1]);
      if (it == watches_.end() || it->second.events == 0) continue;
      // The copy keeps the handler alive if it unwatches itself while running.
      handler = it->second.handler;
    }
    (*handler)(fds[i].revents);
    ran = true;
  }
  pollFds_ = std::move(fds);
  pollIds_ = std::move(ids);
  return ran;
}

bool NSRunLoop::isCurrent() const {
  std::lock_guard lock(mutex_);
  return thread_ == std::this_thread::get_id();
}

void NSRunLoop::attachToCurrentThread() {
  std::lock_guard lock(mutex_);
  thread_ = std::this_thread::get_id();
}

// Queued tasks go first; a due timer runs only when the queue is empty. The work is taken out
// under the lock and called after it.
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

std::size_t NSRunLoop::runReady() {
  std::size_t ran = 0;
  while (runOne()) ++ran;
  return ran;
}

std::size_t NSRunLoop::runUntilIdle() {
  if (this == &mainRunLoop()) VL_CHECK_MAIN_THREAD();  // only its own thread drives the main loop
  std::size_t ran = runReady();
  // One pass over the descriptors: a hang-up nobody unwatches stays ready,
  // and going round again would never end.
  if (watchCount() == 0 || !waitForDescriptors(TimeDelta::zero())) return ran;
  // The descriptor pass counts as one, however many handlers ran: 3 tasks, two handlers and 1 task
  // they posted give 3 + 1 + 1 = 5.
  return ran + 1 + runReady();
}

// Steps the clock from one due time to the next. From 0, advanceBy(10) with a timer at 3 that
// posts another 2 later runs them at 3 and 5, and leaves the clock at 10.
void NSRunLoop::advanceBy(TimeDelta delta) {
  if (this == &mainRunLoop()) VL_CHECK_MAIN_THREAD();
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
  if (this == &mainRunLoop()) VL_CHECK_MAIN_THREAD();
  {
    std::lock_guard lock(mutex_);
    // A stop() made before this point is forgotten.
    stopped_ = false;
    running_ = true;
  }
  for (;;) {
    runReady();
    TimeDelta wait = TimeDelta::max();
    {
      std::lock_guard lock(mutex_);
      // Checked after runReady, so tasks already queued run before the loop returns.
      if (stopped_) {
        running_ = false;
        return;
      }
      if (!tasks_.empty()) continue;
      if (!timers_.empty()) wait = timers_.begin()->first.first - clock_->now();
    }
    // One poll per turn: it serves what is ready now without sleeping, so a
    // frame that came in while tasks ran costs no second system call.
    waitForDescriptors(std::max(wait, TimeDelta::zero()));
  }
}

bool NSRunLoop::runUntil(const std::function<bool()>& done, TimeDelta timeout) {
  if (this == &mainRunLoop()) VL_CHECK_MAIN_THREAD();
  RealClock real;
  // Real time even when the loop has a virtual clock, whose timers do not come due by waiting.
  TimeDelta deadline = real.now() + timeout;
  bool polled = false;
  for (;;) {
    runReady();
    if (done()) {
      // Callers may count on what was already readable having been read.
      if (!polled) runUntilIdle();
      return true;
    }
    if (real.now() >= deadline) return false;
    // Capped, since the condition may change on another thread without a post.
    TimeDelta wait = std::min<TimeDelta>(deadline - real.now(), std::chrono::milliseconds(20));
    {
      std::lock_guard lock(mutex_);
      if (!tasks_.empty()) continue;
      if (!timers_.empty()) wait = std::min(wait, timers_.begin()->first.first - clock_->now());
    }
    waitForDescriptors(std::max(wait, TimeDelta::zero()));
    polled = true;
  }
}

// Only run() returns because of this; runUntil goes on to its predicate or timeout.
void NSRunLoop::stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  wakeLocked();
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
  // Swapped out so the tasks are destroyed after the lock is released: a destructor that called
  // the loop would otherwise lock mutex_ twice.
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

std::size_t NSRunLoop::waitCount() const {
  std::lock_guard lock(mutex_);
  return waitCount_;
}

std::size_t NSRunLoop::watchCount() const {
  std::lock_guard lock(mutex_);
  return watches_.size();
}

void NSRunLoop::setClock(std::shared_ptr<Clock> clock) {
  std::lock_guard lock(mutex_);
  clock_ = std::move(clock);
}

bool NSThread::isMainThread() { return NSRunLoop::mainRunLoop().isCurrent(); }
