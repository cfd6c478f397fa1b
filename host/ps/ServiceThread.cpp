/*
 * Runs posted tasks one at a time, in the order posted, on a single thread that lives as long as
 * the object.
 */
#include "ps/ServiceThread.h"

namespace ps {

ServiceThread::ServiceThread() : thread_([this] { run(); }) {}

ServiceThread::~ServiceThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Tasks still queued run before join returns, because run() leaves only on an empty queue.
  wake_.notify_all();
  thread_.join();
}

void ServiceThread::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void ServiceThread::drain() {
  std::unique_lock lock(mutex_);
  // A task being run has already left the queue, so running_ must be checked too.
  idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

bool ServiceThread::isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

void ServiceThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;  // stopping, nothing left
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    running_ = true;
    // Unlocked so that a task can post further tasks without deadlock.
    lock.unlock();
    task();
    lock.lock();
    running_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

}  // namespace ps
