// Calls crossing the socket both ways, replies, a real second process, and
// what is queued when either side exits.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLXProcEventBus.h"
#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport.h"
#include "XProcSocketFixture.h"
#include "support/TaskEnvironment.h"

TEST_F(XProcSocketTransportTest, CallsCrossBetweenMainAndMeetingOverTheSocket) {
  // The meeting side starts first: its calls wait until the main process listens.
  auto meeting = startMeeting("7");
  meeting->send("toPT", "test/early", {{"n", 1}});
  auto main = startMain();
  env_.fastForwardBy(VLXProcSocketTransport::kConnectRetry);
  ASSERT_TRUE(waitFor([&] { return toMain_.has("test/early"); }));
  EXPECT_EQ(toMain_.calls[0].payload, (nlohmann::json{{"n", 1}}));
  EXPECT_EQ(toMain_.calls[0].sender, "7");
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "7"); }));

  main->send("fromPT", "test/down", {{"volume", 40}});
  ASSERT_TRUE(waitFor([&] { return toMeeting_.has("test/down"); }));
  EXPECT_EQ(toMeeting_.calls[0].payload, (nlohmann::json{{"volume", 40}}));
  EXPECT_EQ(toMeeting_.calls[0].sender, "");

  // Each side serves its own direction locally: nothing crosses the socket.
  main->send("toPT", "test/own-action", nullptr);
  meeting->send("fromPT", "test/own-event", nullptr);
  ASSERT_TRUE(waitFor([&] { return toMain_.has("test/own-action") && toMeeting_.has("test/own-event"); }));
  EXPECT_EQ(toMain_.calls.back().sender, "");
  EXPECT_EQ(toMain_.calls.size(), 2u);
  EXPECT_EQ(toMeeting_.calls.size(), 2u);

  // A meeting process that goes away is forgotten.
  meeting.reset();
  ASSERT_TRUE(waitFor([&] { return main->connectedChildIds().empty(); }));
  EXPECT_TRUE(env_.logContains("meeting process 7 disconnected"));
}

TEST_F(XProcSocketTransportTest, TheBusRoutesThroughTheInstalledTransport) {
  auto main = startMain();
  auto first = startMeeting("1");
  auto second = startMeeting("2");
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "1") && hasChild(*main, "2"); }));

  VLXProcEventBus::setTransport(main);
  VLXProcEventBus::fromPTBus()->publishCallToPath("test/broadcast", {{"id", 3}});
  // Both meeting transports live in this process and share its bus.
  ASSERT_TRUE(waitFor([&] { return toMeeting_.calls.size() == 2; }));
  EXPECT_TRUE(toMain_.calls.empty());

  VLXProcEventBus::setTransport(second);
  VLXProcEventBus::toPTBus()->publishCallToPath("test/up", nullptr);
  ASSERT_TRUE(waitFor([&] { return toMain_.has("test/up"); }));
  EXPECT_EQ(toMain_.calls[0].sender, "2");
}

// A meeting process's call that waits for a reply gets the main process's
// answer back over the socket; one whose connection goes before the answer
// gets the bus's error instead of waiting for ever.
TEST_F(XProcSocketTransportTest, ACallWithAReplyGetsTheMainProcessesAnswerOrTheLostConnection) {
  auto main = startMain();
  auto meeting = startMeeting("5");
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "5") && meeting->isConnected(); }));
  auto bus = VLXProcEventBus::toPTBus();
  auto responder = bus->respond(
      "test/ask", [](const std::string&, const nlohmann::json& payload, const std::string& sender) -> nlohmann::json {
        return {{"doubled", payload.value("n", 0) * 2}, {"from", sender}};
      });
  VLXProcEventBus::setTransport(meeting);

  std::vector<std::pair<nlohmann::json, NSErrorPtr>> replies;
  auto record = [&](const nlohmann::json& reply, const NSErrorPtr& error) { replies.emplace_back(reply, error); };
  bus->publishCallToPath("test/ask", {{"n", 21}}, record);
  bus->publishCallToPath("test/unanswered", nullptr, record);
  ASSERT_TRUE(waitFor([&] { return replies.size() == 2; }));
  EXPECT_EQ(replies[0].first, (nlohmann::json{{"doubled", 42}, {"from", "5"}}));
  EXPECT_EQ(replies[0].second, nullptr);
  EXPECT_TRUE(replies[1].first.is_null());
  EXPECT_EQ(replies[1].second, nullptr);

  // The main process goes away while it handles the call.
  auto closing =
      bus->subscribe("test/last", [&](const std::string&, const nlohmann::json&, const std::string&) { main.reset(); });
  bus->publishCallToPath("test/last", nullptr, record);
  ASSERT_TRUE(waitFor([&] { return replies.size() == 3; }));
  ASSERT_TRUE(replies[2].second);
  EXPECT_EQ(replies[2].second->code(), VLXProcEventBus::kErrorConnectionLost);
  bus->unsubscribe(closing);
  bus->unsubscribe(responder);
}

// Exchanges between two transports of this process: a call its subscriber
// answers with a call, and a call whose responder's answer goes back as the
// reply. Each leg costs the loop one poll, which finds the frame readable:
// the answer leaves from the main thread at once, not on a later turn.
TEST_F(XProcSocketTransportTest, EachLegOfAnExchangeCostsTheLoopOnePoll) {
  auto main = startMain();
  auto meeting = startMeeting("3");
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "3") && meeting->isConnected(); }));
  VLXProcEventBus::setTransport(meeting);
  auto toPT = VLXProcEventBus::toPTBus();
  auto answering = VLXProcEventBus::fromPTBus()->subscribe(
      "test/ping", [&](const std::string&, const nlohmann::json& payload, const std::string&) {
        meeting->send("toPT", "test/pong", payload);
      });
  auto responding = toPT->respond(
      "test/ask",
      [](const std::string&, const nlohmann::json& payload, const std::string&) -> nlohmann::json { return payload; });
  std::vector<nlohmann::json> answers;
  auto pong = toPT->subscribe("test/pong", [&](const std::string&, const nlohmann::json& payload, const std::string&) {
    answers.push_back(payload);
  });
  struct Exchange {
    const char* name;
    std::function<void(const nlohmann::json&)> start;
  };
  const Exchange exchanges[] = {
      {"a call answered by a call", [&](const nlohmann::json& payload) { main->send("fromPT", "test/ping", payload); }},
      {"a call answered by its reply",
       [&](const nlohmann::json& payload) {
         toPT->publishCallToPath("test/ask", payload,
                                 [&](const nlohmann::json& reply, const NSErrorPtr&) { answers.push_back(reply); });
       }},
  };
  auto& loop = NSRunLoop::mainRunLoop();
  for (const auto& exchange : exchanges) {
    SCOPED_TRACE(exchange.name);
    for (int i = 1; i <= 2; ++i) {
      answers.clear();
      std::size_t before = loop.waitCount();
      exchange.start({{"i", i}});
      ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
      EXPECT_EQ(loop.waitCount() - before, 2u);
      ASSERT_EQ(answers.size(), 1u);
      EXPECT_EQ(answers[0], (nlohmann::json{{"i", i}}));
    }
  }
  toPT->unsubscribe(pong);
  toPT->unsubscribe(responding);
  VLXProcEventBus::fromPTBus()->unsubscribe(answering);
}

// A call read while nothing waits on the main queue reaches its subscribers
// in the turn that read it, without a task of its own; calls read together
// still come in order, before what their subscribers queue and before what a
// subscriber that runs the loop itself reads next, as when each call waited
// on the main queue.
TEST_F(XProcSocketTransportTest, ReceivedCallsRunInTheTurnThatReadThemAndKeepTheirOrder) {
  auto main = startMain();
  auto meeting = startMeeting("6");
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "6") && meeting->isConnected(); }));
  auto& loop = NSRunLoop::mainRunLoop();
  loop.runUntilIdle();
  meeting->send("toPT", "test/direct", {{"n", 1}});
  EXPECT_EQ(loop.runUntilIdle(), 1u);  // the descriptors' pass alone
  EXPECT_TRUE(toMain_.has("test/direct"));

  std::vector<std::string> order;
  auto bus = VLXProcEventBus::toPTBus();
  auto log = bus->subscribe("order/", [&](const std::string& path, const nlohmann::json&, const std::string&) {
    order.push_back(path);
    if (path != "order/first") return;
    dispatch_async(dispatch_get_main_queue(), [&] { order.push_back("queued by the first"); });
    meeting->send("toPT", "order/third", nullptr);
    EXPECT_TRUE(waitFor([&] { return order.back() == "order/third"; }));
  });
  meeting->send("toPT", "order/first", nullptr);
  meeting->send("toPT", "order/second", nullptr);
  ASSERT_TRUE(waitFor([&] { return order.size() == 4; }));
  EXPECT_EQ(order, (std::vector<std::string>{"order/first", "order/second", "queued by the first", "order/third"}));
  bus->unsubscribe(log);
}

// Frames are read as the socket delivers them, whole or in parts.
TEST_F(XProcSocketTransportTest, CallsCutAnywhereInTheStreamArriveWholeAndInOrder) {
  auto main = startMain();
  std::size_t idle = main->bufferedBytes();
  std::string stream = hello("4") + callFrame("toPT", "test/first", "4") + callFrame("toPT", "test/second", "4");
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    toMain_.calls.clear();
    RawPeer peer(socketPath());
    ASSERT_TRUE(peer.connected());
    peer.write(stream.substr(0, cut));
    NSRunLoop::mainRunLoop().runUntilIdle();  // accepts
    NSRunLoop::mainRunLoop().runUntilIdle();  // reads the first part
    peer.write(stream.substr(cut));
    ASSERT_TRUE(waitFor([&] { return toMain_.calls.size() == 2; }));
    EXPECT_EQ(toMain_.calls[0].path, "test/first");
    EXPECT_EQ(toMain_.calls[1].path, "test/second");
  }
  ASSERT_TRUE(waitFor([&] { return main->connectedChildIds().empty(); }));
  EXPECT_EQ(main->bufferedBytes(), idle);
}

TEST_F(XProcSocketTransportTest, CallsCrossToASpawnedMeetingProcessAndBack) {
  auto main = startMain();
  VLXProcEventBus::setTransport(main);

  pid_t pid = spawnMeetingProcess("XProcMeetingProcess.DISABLED_ServesTheMainProcess", "42", socketPath());
  ASSERT_GE(pid, 0);
  ChildGuard child(pid);

  ASSERT_TRUE(waitFor([&] { return toMain_.has("test/hello"); }));
  EXPECT_EQ(toMain_.calls[0].sender, "42");
  EXPECT_EQ(toMain_.calls[0].payload["pid"], pid);
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "42"); }));

  VLXProcEventBus::fromPTBus()->publishCallToPath("test/ping", {{"n", 5}});
  ASSERT_TRUE(waitFor([&] { return toMain_.has("test/pong"); }));
  EXPECT_EQ(toMain_.calls.back().payload, (nlohmann::json{{"n", 5}}));
  EXPECT_EQ(toMain_.calls.back().sender, "42");

  VLXProcEventBus::fromPTBus()->publishCallToPath("test/bye");
  int status = 0;
  ASSERT_TRUE(waitFor([&] { return child.exited(&status); }));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(waitFor([&] { return main->connectedChildIds().empty(); }));
  EXPECT_TRUE(toMeeting_.calls.empty());  // fromPT calls left this process
}

// The meeting side of the test above, run in the spawned process.
TEST(XProcMeetingProcess, DISABLED_ServesTheMainProcess) {
  const char* socket = std::getenv("VELT_XPROC_SOCKET");
  const char* childId = std::getenv("VELT_XPROC_CHILD_ID");
  if (!socket || !childId) GTEST_SKIP() << "runs in the process the cross-process test spawns";
  TaskEnvironment env;
  std::string error;
  auto meeting = VLXProcSocketTransport::startMeeting(socket, childId, &error);
  ASSERT_TRUE(meeting) << error;
  VLXProcEventBus::setTransport(meeting);

  bool done = false;
  auto fromMain = VLXProcEventBus::fromPTBus();
  auto token =
      fromMain->subscribe("test/", [&](const std::string& path, const nlohmann::json& payload, const std::string&) {
        if (path == "test/ping") VLXProcEventBus::toPTBus()->publishCallToPath("test/pong", payload);
        if (path == "test/bye") done = true;
      });
  VLXProcEventBus::toPTBus()->publishCallToPath("test/hello", {{"pid", ::getpid()}});
  EXPECT_TRUE(waitFor([&] { return done; }));
  fromMain->unsubscribe(token);
  VLXProcEventBus::setTransport(nullptr);
}

namespace {
constexpr int kExitFlushCalls = 10000;

// Reads frames from a raw peer on a thread of its own until the other side
// hangs up, counting the calls in the order they came.
std::vector<int> readCallNumbersUntilClosed(int fd) {
  std::vector<int> numbers;
  std::string buffer;
  char chunk[65536];
  for (ssize_t n; (n = ::read(fd, chunk, sizeof(chunk))) > 0;) {
    buffer.append(chunk, static_cast<std::size_t>(n));
    auto decoded = VLXProcFrameCodec::decode(buffer);
    for (auto& frame : decoded.frames) numbers.push_back(frame.payload.value("i", -1));
    buffer.erase(0, decoded.consumed);
  }
  return numbers;
}

std::vector<int> upTo(int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = i;
  return numbers;
}
}  // namespace

// Generous, so a loaded machine does not cut the flush short.
VLXProcSocketLimits patientLimits() {
  VLXProcSocketLimits limits;
  limits.exitFlushTimeout = std::chrono::seconds(20);
  return limits;
}

TEST_F(XProcSocketTransportTest, WhatIsQueuedReachesThePeersWhenEitherSideExits) {
  auto main = startMain(patientLimits());
  // A meeting process that publishes and exits at once.
  pid_t pid = spawnMeetingProcess("XProcMeetingProcess.DISABLED_PublishesAndExits", "42", socketPath(),
                                  std::to_string(kExitFlushCalls));
  ASSERT_GE(pid, 0);
  ChildGuard child(pid);
  ASSERT_TRUE(waitFor([&] { return toMain_.calls.size() == kExitFlushCalls; })) << toMain_.calls.size();
  std::vector<int> numbers;
  for (const auto& call : toMain_.calls) numbers.push_back(call.payload.value("i", -1));
  EXPECT_EQ(numbers, upTo(kExitFlushCalls));
  int status = 0;
  ASSERT_TRUE(waitFor([&] { return child.exited(&status); }));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // A main process's last broadcasts, to a peer slower than the publisher.
  RawPeer peer(socketPath());
  peer.write(hello("9"));
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "9"); }));
  std::vector<int> heard;
  std::thread reader([&] { heard = readCallNumbersUntilClosed(peer.fd()); });
  for (int i = 0; i < kExitFlushCalls; ++i) EXPECT_TRUE(main->send("fromPT", "test/n", {{"i", i}}));
  main.reset();
  reader.join();
  EXPECT_EQ(heard, upTo(kExitFlushCalls));

  // A peer that never reads holds the exit up no longer than the limit.
  VLXProcSocketLimits brief;
  brief.exitFlushTimeout = std::chrono::milliseconds(100);
  main = startMain(brief);
  RawPeer deaf(socketPath());
  deaf.write(hello("9"));
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "9"); }));
  for (int i = 0; i < kExitFlushCalls; ++i) main->send("fromPT", "test/n", {{"i", i}});
  auto start = std::chrono::steady_clock::now();
  main.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(env_.logContains("for meeting process 9 not sent before closing"));
}

// The meeting side of the exit-flush case: publishes the given number of
// calls as fast as it can, then takes its transport down and exits.
TEST(XProcMeetingProcess, DISABLED_PublishesAndExits) {
  const char* socket = std::getenv("VELT_XPROC_SOCKET");
  const char* childId = std::getenv("VELT_XPROC_CHILD_ID");
  const char* count = std::getenv("VELT_XPROC_EXTRA");
  if (!socket || !childId || !count) GTEST_SKIP() << "runs in the process the exit-flush test spawns";
  std::string error;
  VLXProcSocketLimits limits;
  limits.exitFlushTimeout = std::chrono::seconds(20);  // the machine may be busy
  auto meeting = VLXProcSocketTransport::startMeeting(socket, childId, &error, limits);
  ASSERT_TRUE(meeting) << error;
  VLXProcEventBus::setTransport(meeting);
  for (int i = 0, n = std::atoi(count); i < n; ++i)
    ASSERT_TRUE(VLXProcEventBus::toPTBus()->publishCallToPath("test/n", {{"i", i}}));
  VLXProcEventBus::setTransport(nullptr);
  meeting.reset();
}
