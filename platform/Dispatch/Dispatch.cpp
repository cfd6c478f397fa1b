/*
 * Implements dispatch queues on two executors: the main run loop for the main queue and a shared
 * thread pool for the others. A serial queue feeds its blocks through one drain task on the pool,
 * while a concurrent queue submits each async block by itself. Delayed blocks wait on the main run
 * loop and then go to their target queue. dispatch_async, dispatch_sync and dispatch_after ignore
 * a null queue or an empty block.
 */
#include "Dispatch/Dispatch.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Foundation/NSRunLoop.h"

namespace {

class ThreadPool {
 public:
  static ThreadPool& shared() {
    static ThreadPool* pool = new ThreadPool();  // workers outlive static destruction
    return *pool;
  }

  void submit(dispatch_block_t block) {
    {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(block));
      startWorkerIfNeeded();
    }
    wake_.notify_one();
  }

  void waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return work_.empty() && busy_ == 0; });
  }

 private:
  void startWorkerIfNeeded() {
    // hardware_concurrency may return 0 when the count is unknown, so the limit never falls below
    // 4.
    unsigned max = std::max(4u, std::thread::hardware_concurrency());
    // Starts a thread only while queued blocks outnumber waiting workers: with one waiting and two
    // queued another starts, with two waiting and two queued none does.
    if (waiting_ >= work_.size() || workers_ >= max) return;
    ++workers_;
    std::thread([this] { loop(); }).detach();
  }

  void loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++waiting_;
      wake_.wait(lock, [&] { return !work_.empty(); });
      --waiting_;
      auto block = std::move(work_.front());
      work_.pop_front();
      // Raised before the lock is released, so waitIdle cannot take the pool for idle while the
      // block just removed has yet to run.
      ++busy_;
      lock.unlock();
      block();
      lock.lock();
      --busy_;
      if (work_.empty() && busy_ == 0) idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<dispatch_block_t> work_;
  std::size_t waiting_ = 0, busy_ = 0;
  unsigned workers_ = 0;
};

class MainQueue final : public DispatchQueue {
 public:
  void async(dispatch_block_t block) override { NSRunLoop::mainRunLoop().post(std::move(block)); }
  void sync(dispatch_block_t block) override {
    // Posting and then waiting on the main thread would block the very loop that has to run the
    // block.
    if (NSThread::isMainThread()) {
      block();
      return;
    }
    std::promise<void> done;
    NSRunLoop::mainRunLoop().post([&] {
      block();
      done.set_value();
    });
    done.get_future().wait();
  }
  const std::string& label() const override { return label_; }

 private:
  std::string label_ = "main-thread";
};

class ConcurrentQueue final : public DispatchQueue {
 public:
  explicit ConcurrentQueue(std::string label) : label_(std::move(label)) {}
  void async(dispatch_block_t block) override { ThreadPool::shared().submit(std::move(block)); }
  // Runs on the calling thread, so it needs no free worker and does not wait for blocks queued
  // earlier.
  void sync(dispatch_block_t block) override { block(); }
  const std::string& label() const override { return label_; }

 private:
  std::string label_;
};

// Runs its blocks one at a time, in order, on the pool.
class SerialQueue final : public DispatchQueue, public std::enable_shared_from_this<SerialQueue> {
 public:
  explicit SerialQueue(std::string label) : label_(std::move(label)) {}
  void async(dispatch_block_t block) override {
    bool start;
    {
      std::lock_guard lock(mutex_);
      pending_.push_back(std::move(block));
      // Only a push that finds the queue stopped submits a drain; later ones join pending_. Two
      // drains at once would break the one-at-a-time order.
      start = !running_;
      running_ = true;
    }
    // The captured pointer keeps the queue alive until its blocks have run, even if the caller
    // drops it.
    if (start) ThreadPool::shared().submit([self = shared_from_this()] { self->drain(); });
  }
  // Must not be called from a block of the same queue: it would wait for a block that can start
  // only after the caller returns.
  void sync(dispatch_block_t block) override {
    std::promise<void> done;
    async([&] {
      block();
      done.set_value();
    });
    done.get_future().wait();
  }
  const std::string& label() const override { return label_; }

 private:
  void drain() {
    for (;;) {
      dispatch_block_t block;
      {
        std::lock_guard lock(mutex_);
        // The empty check and the clearing of running_ share one lock; a block pushed between them
        // would otherwise have no drain to run it.
        if (pending_.empty()) {
          running_ = false;
          return;
        }
        block = std::move(pending_.front());
        pending_.pop_front();
      }
      block();
    }
  }
  std::string label_;
  std::mutex mutex_;
  std::deque<dispatch_block_t> pending_;
  bool running_ = false;
};

}  // namespace

dispatch_queue_t dispatch_get_main_queue() {
  static dispatch_queue_t queue = std::make_shared<MainQueue>();
  return queue;
}

dispatch_queue_t dispatch_get_global_queue(long, unsigned long) {
  static dispatch_queue_t queue = std::make_shared<ConcurrentQueue>("root.default-qos");
  return queue;
}

dispatch_queue_t dispatch_queue_create(const char* label, DispatchQueueAttr attr) {
  std::string name = label ? label : "";
  if (attr == DispatchQueueAttr::Concurrent) return std::make_shared<ConcurrentQueue>(name);
  return std::make_shared<SerialQueue>(name);
}

void dispatch_async(const dispatch_queue_t& queue, dispatch_block_t block) {
  if (queue && block) queue->async(std::move(block));
}

void dispatch_sync(const dispatch_queue_t& queue, dispatch_block_t block) {
  if (queue && block) queue->sync(std::move(block));
}

dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t deltaNanoseconds) {
  // Any other value is already absolute: with the clock at 5 s, DISPATCH_TIME_NOW plus 2 s gives 7
  // s.
  TimeDelta base = when == DISPATCH_TIME_NOW ? NSRunLoop::mainRunLoop().now() : when;
  return base + TimeDelta(deltaNanoseconds);
}

void dispatch_after(dispatch_time_t when, const dispatch_queue_t& queue, dispatch_block_t block) {
  if (!queue || !block) return;
  TimeDelta delay = when - NSRunLoop::mainRunLoop().now();
  if (queue == dispatch_get_main_queue()) {
    NSRunLoop::mainRunLoop().postDelayed(delay, std::move(block));
  } else {
    NSRunLoop::mainRunLoop().postDelayed(
        delay, [queue, block = std::move(block)]() mutable { queue->async(std::move(block)); });
  }
}

void VLDispatchMainAsyncSafe(dispatch_block_t block) {
  if (NSThread::isMainThread())
    block();
  else
    dispatch_async(dispatch_get_main_queue(), std::move(block));
}

void DispatchWaitForPoolIdle() { ThreadPool::shared().waitIdle(); }
