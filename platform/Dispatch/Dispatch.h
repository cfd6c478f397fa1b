#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Clock.h"

// Queues. The main queue runs on the main run loop; global and created
// queues run on one process-wide thread pool. Delays always go through the
// main run loop's clock, so a virtual clock drives them in tests.
using dispatch_block_t = std::function<void()>;
using dispatch_time_t = TimeDelta;  // absolute time on the main run loop's clock

class DispatchQueue {
 public:
  virtual ~DispatchQueue() = default;
  virtual void async(dispatch_block_t block) = 0;
  // Runs the block and waits for it. On the main queue from the main thread
  // it runs inline.
  virtual void sync(dispatch_block_t block) = 0;
  virtual const std::string& label() const = 0;
};
using dispatch_queue_t = std::shared_ptr<DispatchQueue>;

constexpr long DISPATCH_QUEUE_PRIORITY_DEFAULT = 0;
enum class DispatchQueueAttr { Serial, Concurrent };
inline constexpr DispatchQueueAttr DISPATCH_QUEUE_SERIAL = DispatchQueueAttr::Serial;
inline constexpr DispatchQueueAttr DISPATCH_QUEUE_CONCURRENT = DispatchQueueAttr::Concurrent;
inline constexpr dispatch_time_t DISPATCH_TIME_NOW{-1};
constexpr std::int64_t NSEC_PER_SEC = 1000000000;
constexpr std::int64_t NSEC_PER_MSEC = 1000000;

dispatch_queue_t dispatch_get_main_queue();
dispatch_queue_t dispatch_get_global_queue(long priority, unsigned long flags);
dispatch_queue_t dispatch_queue_create(const char* label, DispatchQueueAttr attr);

void dispatch_async(const dispatch_queue_t& queue, dispatch_block_t block);
void dispatch_sync(const dispatch_queue_t& queue, dispatch_block_t block);
dispatch_time_t dispatch_time(dispatch_time_t when, std::int64_t deltaNanoseconds);
void dispatch_after(dispatch_time_t when, const dispatch_queue_t& queue, dispatch_block_t block);

// Runs the block on the main thread: inline when already there, else on the
// main queue (asynchronously).
void VLDispatchMainAsyncSafe(dispatch_block_t block);

// Waits until the thread pool has no queued or running work (tests).
void DispatchWaitForPoolIdle();
