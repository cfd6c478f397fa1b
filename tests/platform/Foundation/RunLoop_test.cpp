#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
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

namespace {
// A pipe whose ends close with the test.
struct Pipe {
  Pipe() { EXPECT_EQ(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void write(const char* text) const { EXPECT_GT(::write(fds[1], text, std::strlen(text)), 0); }
  std::string drain() const {
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof(buffer))) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  }
  void closeWriter() {
    ::close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};
}  // namespace

TEST(RunLoopTest, ReadyDescriptorsRunTheirHandlersOnTheLoopAndOnlyWhileAsked) {
  TaskEnvironment env;
  auto& loop = NSRunLoop::mainRunLoop();
  Pipe pipe;
  std::string heard;
  short lastEvents = 0;
  auto id = loop.watchDescriptor(pipe.fds[0], POLLIN, [&](short revents) {
    EXPECT_TRUE(NSThread::isMainThread());
    lastEvents = revents;
    heard += pipe.drain();
  });
  env.runUntilIdle();
  EXPECT_EQ(heard, "");  // nothing to read: not called

  pipe.write("a");
  env.runUntilIdle();  // runs what is ready without waiting
  EXPECT_EQ(heard, "a");

  // A watch asking for nothing is left out: the data waits until it asks again.
  loop.setWatchedEvents(id, 0);
  pipe.write("b");
  env.runUntilIdle();
  EXPECT_EQ(heard, "a");
  loop.setWatchedEvents(id, POLLIN);
  env.runUntilIdle();
  EXPECT_EQ(heard, "ab");

  // A hang-up is reported though only reading was asked.
  pipe.closeWriter();
  env.runUntilIdle();  // once: a hang-up stays ready until unwatched
  EXPECT_TRUE(lastEvents & POLLHUP);
  loop.unwatchDescriptor(id);
  EXPECT_EQ(loop.watchCount(), 0u);
}

TEST(RunLoopTest, AWaitingLoopWakesForADescriptorAPostAndAStop) {
  TaskEnvironment env;
  auto& loop = NSRunLoop::mainRunLoop();
  Pipe pipe;
  std::vector<std::string> order;
  // A handler that unwatches a later watch of the same turn: that one is not called.
  NSRunLoop::WatchID second = 0;
  auto first = loop.watchDescriptor(pipe.fds[0], POLLIN, [&](short) {
    order.push_back("readable:" + pipe.drain());
    loop.unwatchDescriptor(second);
    loop.stop();
  });
  second = loop.watchDescriptor(pipe.fds[0], POLLIN, [&](short) { order.push_back("second"); });
  std::thread writer([&] { pipe.write("x"); });  // before or while the loop waits
  loop.run();                                    // returns only because the handler stopped it
  writer.join();
  EXPECT_EQ(order, (std::vector<std::string>{"readable:x"}));
  loop.unwatchDescriptor(first);

  // A post from another thread wakes a loop that waits on descriptors alone.
  auto idle = loop.watchDescriptor(pipe.fds[0], POLLIN, [&](short) { order.push_back("unexpected"); });
  std::thread poster([&] {
    dispatch_async(dispatch_get_main_queue(), [&] {
      order.push_back("posted");
      loop.stop();
    });
  });
  loop.run();
  poster.join();
  EXPECT_EQ(order.back(), "posted");
  loop.unwatchDescriptor(idle);
}

// An exchange as the bus makes it: a readable descriptor's handler posts a
// task, the task's write makes another descriptor readable, and that one
// ends the exchange. Each readable descriptor costs the loop one poll, with
// no extra poll between the task and the next read, whichever way the loop
// is driven.
TEST(RunLoopTest, EachDescriptorOfAnExchangeCostsOnePoll) {
  TaskEnvironment env;
  auto& loop = NSRunLoop::mainRunLoop();
  struct Driver {
    const char* name;
    bool stopsTheLoop;  // run() until stop(), else runUntil
  };
  const Driver drivers[] = {{"run", true}, {"runUntil", false}};
  for (const auto& driver : drivers) {
    SCOPED_TRACE(driver.name);
    Pipe request, answer;
    bool answered = false;
    auto asked = loop.watchDescriptor(request.fds[0], POLLIN, [&](short) {
      request.drain();
      dispatch_async(dispatch_get_main_queue(), [&] { answer.write("b"); });
    });
    auto heard = loop.watchDescriptor(answer.fds[0], POLLIN, [&](short) {
      answered = answer.drain() == "b";
      if (driver.stopsTheLoop) loop.stop();
    });
    request.write("a");
    std::size_t before = loop.waitCount();
    if (driver.stopsTheLoop)
      loop.run();
    else
      ASSERT_TRUE(loop.runUntil([&] { return answered; }, std::chrono::seconds(20)));
    EXPECT_TRUE(answered);
    EXPECT_EQ(loop.waitCount() - before, 2u);
    loop.unwatchDescriptor(asked);
    loop.unwatchDescriptor(heard);
  }

  // What is readable when runUntil starts is read even if the condition
  // already holds.
  Pipe pipe;
  std::string heard;
  auto id = loop.watchDescriptor(pipe.fds[0], POLLIN, [&](short) { heard += pipe.drain(); });
  pipe.write("c");
  EXPECT_TRUE(loop.runUntil([] { return true; }, std::chrono::seconds(20)));
  EXPECT_EQ(heard, "c");
  loop.unwatchDescriptor(id);
}
