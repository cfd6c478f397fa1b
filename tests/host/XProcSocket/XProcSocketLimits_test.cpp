// What a peer cannot do to the main process: bad or unreadable frames, too
// many connections or bytes, running it out of descriptors, or forging its
// log lines.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "Merlin/VLLogSink.h"
#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport.h"
#include "XProcSocketFixture.h"
#include "support/TaskEnvironment.h"

TEST_F(XProcSocketTransportTest, BadFramesFromAPeerAreLoggedAndDroppedAndReadingGoesOn) {
  auto main = startMain();
  std::string deep = std::string(4000, '[') + std::string(4000, ']');
  struct Case {
    std::string bytes;  // sent before the probe
    std::string logged;
  };
  const Case cases[] = {
      {hello("9") + framed("{\"kind\":\"call\",\"bus\":"), "malformed frame"},
      {hello("9") + framed(R"({"kind":"call","bus":"toPT","path":"test/deep","payload":)" + deep + R"(,"sender":"9"})"),
       "nested deeper"},
      {hello("9") + framed(R"({"kind":"call","bus":"sideways","path":"test/x","payload":1,"sender":"9"})"),
       "unknown bus name"},
      {hello("9") + framed(R"({"kind":"call","bus":"toPT","payload":1,"sender":"9"})"), "call without path"},
      {hello("9") + framed(R"({"kind":"call","bus":"toPT","path":"test/x","sender":"9"})"), "call without payload"},
      {hello("9") + framed(R"({"kind":"whisper","sender":"9"})"), "unknown frame kind"},
      {callFrame("toPT", "test/early", "9") + hello("9"), "call before hello"},
      {hello("9") + callFrame("toPT", "test/spoofed", "8"), "claiming sender 8"},
      {hello("9") + callFrame("fromPT", "test/sideways", "9"), "call on fromPT from a meeting process"},
      {hello("9") + hello("10"), "second hello"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    env_.fastForwardBy(VLXProcSocketTransport::kLogPeriod);  // past the last line's rate limit
    toMain_.calls.clear();
    std::size_t before = env_.logCount(c.logged);
    RawPeer peer(socketPath());
    ASSERT_TRUE(peer.connected());
    peer.write(c.bytes + callFrame("toPT", "test/probe", "9"));
    // The probe comes after the bad frame on the same stream.
    ASSERT_TRUE(waitFor([&] { return toMain_.has("test/probe"); }));
    EXPECT_GT(env_.logCount(c.logged), before);
    ASSERT_EQ(toMain_.calls.size(), 1u);
    EXPECT_EQ(toMain_.calls[0].sender, "9");
  }
}

TEST_F(XProcSocketTransportTest, AStreamThatCannotBeReadOnIsClosedAndTheMainProcessCarriesOn) {
  auto main = startMain();
  std::string call = R"({"kind":"call","bus":"toPT","path":"test/x","payload":1,"sender":"9"})";
  struct Case {
    std::string bytes;
    bool thenClose;  // the peer ends the stream after writing
    std::string logged;
  };
  const Case cases[] = {
      {hello("9") + header(0x7fffffff) + call, false, "over the limit"},
      {hello("9") + header(VLXProcFrameCodec::kMaxFrameLength + 1), false, "over the limit"},
      // A length shorter than the body: the rest is read as a bogus length.
      {hello("9") + header(10) + call, false, "over the limit"},
      // A length longer than what arrives before the stream ends.
      {hello("9") + header(static_cast<std::uint32_t>(call.size() + 50)) + call, true, "incomplete frame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged);
    env_.fastForwardBy(VLXProcSocketTransport::kLogPeriod);  // past the last line's rate limit
    std::size_t before = env_.logCount(c.logged);
    RawPeer peer(socketPath());
    ASSERT_TRUE(peer.connected());
    peer.write(c.bytes);
    if (c.thenClose) peer.closeWriting();
    ASSERT_TRUE(waitFor([&] { return env_.logCount(c.logged) > before; }));
    ASSERT_TRUE(waitFor([&] { return peer.closedByOtherSide(); }));
  }
  ASSERT_TRUE(waitFor([&] { return main->connectedChildIds().empty(); }));
  EXPECT_TRUE(toMain_.calls.empty());

  auto meeting = startMeeting("7");
  meeting->send("toPT", "test/after", nullptr);
  ASSERT_TRUE(waitFor([&] { return toMain_.has("test/after"); }));
  EXPECT_EQ(toMain_.calls.size(), 1u);
}

TEST_F(XProcSocketTransportTest, MemoryStaysBoundedWhateverPeersDoAndIsGivenBackWhenTheyGo) {
  VLXProcSocketLimits limits;
  limits.maxConnections = 1000;
  limits.maxQueuedBytes = 256 * 1024;
  auto main = startMain(limits);
  std::size_t idle = main->bufferedBytes();

  // Frames declared at the cap but sent only in part keep what arrived.
  std::vector<std::unique_ptr<RawPeer>> halfFrames, silent, deaf;
  for (int i = 0; i < 400; ++i) {
    halfFrames.push_back(std::make_unique<RawPeer>(socketPath()));
    halfFrames.back()->write(hello("h" + std::to_string(i)) + header(VLXProcFrameCodec::kMaxFrameLength) +
                             std::string(100, '{'));
  }
  ASSERT_TRUE(waitFor([&] { return main->connectedChildIds().size() == 400; }));
  NSRunLoop::mainRunLoop().runUntilIdle();
  EXPECT_LT(main->bufferedBytes(), idle + 400 * 4096);

  // Peers that never say hello are sent nothing; peers that never read are
  // sent up to their cap, and the publisher hears of the rest.
  for (int i = 0; i < 200; ++i) silent.push_back(std::make_unique<RawPeer>(socketPath()));
  for (int i = 0; i < 200; ++i) {
    deaf.push_back(std::make_unique<RawPeer>(socketPath()));
    deaf.back()->write(hello("d" + std::to_string(i)));
  }
  ASSERT_TRUE(waitFor([&] { return main->connectedChildIds().size() == 600; }));
  std::size_t halfFrameBytes = main->bufferedBytes();
  std::string big(16 * 1024, 'x');
  bool allQueued = true;
  for (int i = 0; i < 100; ++i) allQueued = main->send("fromPT", "test/big", {{"data", big}}) && allQueued;
  EXPECT_FALSE(allQueued);
  // Twice the cap per peer leaves room for a string's spare capacity.
  EXPECT_LE(main->bufferedBytes(), halfFrameBytes + 600 * 2 * limits.maxQueuedBytes);
  env_.fastForwardBy(VLXProcSocketTransport::kLogPeriod);
  EXPECT_TRUE(env_.logContains("calls to meeting process d7 dropped: it is not reading"));
  EXPECT_FALSE(env_.logContains("before its hello"));  // nothing was queued for them

  halfFrames.clear();
  silent.clear();
  deaf.clear();
  ASSERT_TRUE(waitFor([&] { return main->connectedChildIds().empty(); }));
  NSRunLoop::mainRunLoop().runUntilIdle();
  EXPECT_EQ(main->bufferedBytes(), idle);
}

TEST_F(XProcSocketTransportTest, ConnectionsBeyondTheCapAndPeersThatNeverSayHelloAreClosed) {
  VLXProcSocketLimits limits;
  limits.maxConnections = 2;
  auto main = startMain(limits);
  RawPeer first(socketPath()), second(socketPath());
  first.write(hello("1"));
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "1"); }));
  RawPeer third(socketPath());
  ASSERT_TRUE(waitFor([&] { return third.closedByOtherSide(); }));
  EXPECT_TRUE(env_.logContains("connection refused: 2 connections are open"));

  // The one without a hello goes when its time is up; the other stays.
  env_.fastForwardBy(limits.helloTimeout);
  ASSERT_TRUE(waitFor([&] { return second.closedByOtherSide(); }));
  EXPECT_TRUE(env_.logContains("no hello within the time limit"));
  EXPECT_FALSE(first.closedByOtherSide());
  RawPeer fourth(socketPath());
  fourth.write(hello("4"));
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "4"); }));
}

TEST_F(XProcSocketTransportTest, AtTheDescriptorLimitAcceptingPausesInsteadOfSpinning) {
  auto main = startMain();
  // The same paths run once with descriptors to spare: the sanitizers need
  // some for their first look at each type, and find none later.
  RawPeer early(socketPath());
  early.write(hello("4"));
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "4"); }));
  NSRunLoop::mainRunLoop().runUntil([] { return false; }, std::chrono::milliseconds(10));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  RawPeer peer(socketPath());  // waits in the listen queue
  peer.write(hello("5"));
  // No descriptor is left for accepting it.
  int highest = ::dup(0);
  ::close(highest);
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(highest);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);

  timespec cpuBefore{}, cpuAfter{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuBefore);
  auto wallBefore = std::chrono::steady_clock::now();
  NSRunLoop::mainRunLoop().runUntil([] { return false; }, std::chrono::milliseconds(300));
  auto wall = std::chrono::steady_clock::now() - wallBefore;
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAfter);
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  auto cpu = std::chrono::seconds(cpuAfter.tv_sec - cpuBefore.tv_sec) +
             std::chrono::nanoseconds(cpuAfter.tv_nsec - cpuBefore.tv_nsec);
  EXPECT_LT(cpu, wall / 4);
  EXPECT_EQ(env_.logCount("accept failed: Too many open files"), 1u);

  // After the pause the waiting peer gets in.
  env_.fastForwardBy(VLXProcSocketTransport::kAcceptBackoff);
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "5"); }));
}

TEST_F(XProcSocketTransportTest, PeerTextReachesTheLogEscapedAndCutShort) {
  auto main = startMain();
  struct Case {
    std::string childId;
    std::string logged;
  };
  const Case cases[] = {
      {"9\n[VLXProcSocketTransport] forged", "meeting process 9\\x0a[VLXProcSocketTransport] forged connected"},
      {"a\x1b[2Jb\\", "meeting process a\\x1b[2Jb\\x5c connected"},
      {std::string(1000000, 'x'), "meeting process " + std::string(64, 'x') + "...(1000000 bytes) connected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged.substr(0, 40));
    std::size_t claims = env_.logCount("call claiming sender");
    RawPeer peer(socketPath());
    // More than the socket holds: written while the loop reads.
    std::thread writer([&] { peer.write(hello(c.childId) + callFrame("toPT", "test/x", c.childId + "!")); });
    bool logged = waitFor([&] { return env_.logCount("call claiming sender") > claims; });
    writer.join();
    ASSERT_TRUE(logged);
    EXPECT_TRUE(env_.logContains(c.logged));
    env_.fastForwardBy(VLXProcSocketTransport::kLogPeriod);
  }
  for (const auto& line : VLLogSink::shared().capturedLines()) {
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
  }
}
