#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSTimer.h"
#include "support/TaskEnvironment.h"

TEST(RunLoopTest, TasksRunInPostingOrderAndTimersInTimeOrder) {
  TaskEnvironment env;
  std::vector<std::string> order;
  auto& loop = NSRunLoop::mainRunLoop();
  loop.postDelayed(std::chrono::seconds(2), [&] { order.push_back("t2"); });
  loop.postDelayed(std::chrono::seconds(1), [&] {
    order.push_back("t1");
    loop.post([&] { order.push_back("posted-by-t1"); });
  });
  loop.postDelayed(std::chrono::seconds(1), [&] { order.push_back("t1b"); });
  loop.post([&] { order.push_back("a"); });
  loop.post([&] { order.push_back("b"); });

  env.runUntilIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
  env.fastForwardBySeconds(0.999);
  EXPECT_EQ(order.size(), 2u);
  env.fastForwardBySeconds(0.001);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "t1", "posted-by-t1", "t1b"}));
  env.fastForwardBySeconds(5);
  EXPECT_EQ(order.back(), "t2");
  EXPECT_EQ(env.now(), std::chrono::seconds(6));
}

TEST(RunLoopTest, CancelledTimersAndPerformsNeverRun) {
  TaskEnvironment env;
  int fired = 0;
  auto& loop = NSRunLoop::mainRunLoop();
  auto id = loop.postDelayed(std::chrono::milliseconds(500), [&] { ++fired; });
  EXPECT_TRUE(loop.cancel(id));
  EXPECT_FALSE(loop.cancel(id));

  int target = 0, other = 0;
  loop.performAfterDelay(&target, "check", 0.5, [&] { fired += 10; });
  loop.performAfterDelay(&target, "other", 0.5, [&] { fired += 100; });
  loop.performAfterDelay(&other, "check", 0.5, [&] { fired += 1000; });
  loop.cancelPreviousPerformRequests(&target, "check");
  env.fastForwardBySeconds(1);
  EXPECT_EQ(fired, 1100);

  // A perform that already ran is no longer pending: cancelling it is harmless.
  loop.cancelPreviousPerformRequests(&target);
  EXPECT_EQ(loop.pendingTimerCount(), 0u);
}

TEST(RunLoopTest, RepeatingTimerFiresUntilInvalidated) {
  TaskEnvironment env;
  int ticks = 0;
  auto timer = NSTimer::scheduledTimerWithTimeInterval(1.0, true, [&](NSTimer& t) {
    if (++ticks == 3) t.invalidate();
  });
  env.fastForwardBySeconds(10);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer->isValid());

  int once = 0;
  NSTimer::scheduledTimerWithTimeInterval(0.5, false, [&](NSTimer&) { ++once; });
  env.fastForwardBySeconds(3);
  EXPECT_EQ(once, 1);
}

TEST(RunLoopTest, DispatchFromOtherThreadsLandsOnMainQueue) {
  TaskEnvironment env;
  std::atomic<int> onMain{0};
  std::thread worker([&] {
    EXPECT_FALSE(NSThread::isMainThread());
    dispatch_async(dispatch_get_main_queue(), [&] { onMain += NSThread::isMainThread() ? 1 : 100; });
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC), dispatch_get_main_queue(), [&] { onMain += 2; });
  });
  worker.join();
  env.runUntilIdle();
  EXPECT_EQ(onMain, 1);
  env.fastForwardBySeconds(1);
  EXPECT_EQ(onMain, 3);
}

TEST(RunLoopTest, SerialQueueKeepsOrderAndGlobalQueueRuns) {
  TaskEnvironment env;
  auto queue = dispatch_queue_create("test.serial", DISPATCH_QUEUE_SERIAL);
  std::vector<int> order;
  for (int i = 0; i < 50; ++i) dispatch_async(queue, [&order, i] { order.push_back(i); });
  dispatch_sync(queue, [] {});
  ASSERT_EQ(order.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);

  std::atomic<int> done{0};
  for (int i = 0; i < 20; ++i) dispatch_async(dispatch_get_global_queue(0, 0), [&] { ++done; });
  DispatchWaitForPoolIdle();
  EXPECT_EQ(done, 20);
}
