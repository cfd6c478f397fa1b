#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Merlin/VLLogSink.h"
#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport.h"
#include "support/TaskEnvironment.h"

extern char** environ;

namespace {

struct Received {
  std::string path;
  nlohmann::json payload;
  std::string sender;
};

// Records what a bus hands its subscribers under "test/".
class Recorder {
 public:
  explicit Recorder(std::shared_ptr<VLXProcEventBus> bus) : bus_(std::move(bus)) {
    token_ = bus_->subscribe("test/", [this](const std::string& path, const nlohmann::json& payload,
                                             const std::string& sender) { calls.push_back({path, payload, sender}); });
  }
  ~Recorder() { bus_->unsubscribe(token_); }
  bool has(const std::string& path) const {
    for (const auto& c : calls)
      if (c.path == path) return true;
    return false;
  }
  std::vector<Received> calls;  // main thread only

 private:
  std::shared_ptr<VLXProcEventBus> bus_;
  VLXProcEventBus::Token token_ = 0;
};

std::string header(std::uint32_t length) {
  return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
          static_cast<char>(length)};
}
std::string framed(const std::string& body) { return header(static_cast<std::uint32_t>(body.size())) + body; }
std::string hello(const std::string& id) {
  return *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Hello, "", "", nullptr, id});
}
std::string callFrame(const std::string& bus, const std::string& path, const std::string& sender) {
  return *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Call, bus, path, {{"n", 1}}, sender});
}

// A peer that writes whatever bytes a test gives it.
class RawPeer {
 public:
  explicit RawPeer(const std::string& path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~RawPeer() { ::close(fd_); }
  bool connected() const { return connected_; }
  void write(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;  // the receiver hung up
      done += static_cast<std::size_t>(n);
    }
  }
  void closeWriting() { ::shutdown(fd_, SHUT_WR); }
  int fd() const { return fd_; }
  // Whether the other side has closed the connection (reads what is pending).
  bool closedByOtherSide() {
    char buffer[256];
    ssize_t n = ::recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// Kills and reaps a child a failed test left behind.
class ChildGuard {
 public:
  explicit ChildGuard(pid_t pid) : pid_(pid) {}
  ~ChildGuard() {
    if (pid_ <= 0 || reaped_) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  // Nonblocking; true once the child has exited, with its wait status.
  bool exited(int* status) {
    if (reaped_) {
      *status = status_;
      return true;
    }
    if (::waitpid(pid_, &status_, WNOHANG) != pid_) return false;
    reaped_ = true;
    *status = status_;
    return true;
  }

 private:
  pid_t pid_;
  bool reaped_ = false;
  int status_ = 0;
};

bool waitFor(const std::function<bool()>& done) {
  return NSRunLoop::mainRunLoop().runUntil(done, std::chrono::seconds(20));
}

// Runs one disabled case of this program in a child process that plays a
// meeting process on the given socket.
pid_t spawnMeetingProcess(const std::string& testName, const std::string& childId, const std::string& socketPath,
                          const std::string& extra = "") {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  environment.push_back("VELT_XPROC_SOCKET=" + socketPath);
  environment.push_back("VELT_XPROC_CHILD_ID=" + childId);
  environment.push_back("VELT_XPROC_EXTRA=" + extra);
  std::vector<char*> envp;
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + testName;
  std::string alsoDisabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {program.data(), filter.data(), alsoDisabled.data(), nullptr};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  return pid;
}

class XProcSocketTransportTest : public ::testing::Test {
 protected:
  void TearDown() override { VLXProcEventBus::setTransport(nullptr); }
  std::string socketPath() const { return (env_.tempDirectory() / "bus.sock").string(); }
  std::shared_ptr<VLXProcSocketTransport> startMain(VLXProcSocketLimits limits = {}) {
    std::string error;
    auto main = VLXProcSocketTransport::startMain(socketPath(), &error, limits);
    EXPECT_TRUE(main) << error;
    return main;
  }
  std::shared_ptr<VLXProcSocketTransport> startMeeting(const std::string& childId) {
    std::string error;
    auto meeting = VLXProcSocketTransport::startMeeting(socketPath(), childId, &error);
    EXPECT_TRUE(meeting) << error;
    return meeting;
  }
  static bool hasChild(VLXProcSocketTransport& main, const std::string& id) {
    auto ids = main.connectedChildIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  TaskEnvironment env_;
  Recorder toMain_{VLXProcEventBus::toPTBus()};
  Recorder toMeeting_{VLXProcEventBus::fromPTBus()};
};

}  // namespace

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
  auto responder = bus->respond("test/ask", [](const std::string&, const nlohmann::json& payload,
                                               const std::string& sender) -> nlohmann::json {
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
  auto closing = bus->subscribe("test/last", [&](const std::string&, const nlohmann::json&, const std::string&) {
    main.reset();
  });
  bus->publishCallToPath("test/last", nullptr, record);
  ASSERT_TRUE(waitFor([&] { return replies.size() == 3; }));
  ASSERT_TRUE(replies[2].second);
  EXPECT_EQ(replies[2].second->code(), VLXProcEventBus::kErrorConnectionLost);
  bus->unsubscribe(closing);
  bus->unsubscribe(responder);
}

TEST_F(XProcSocketTransportTest, ASecondMainProcessCannotTakeALiveSocketButReplacesAStaleOne) {
  {
    auto main = startMain();
    std::string error;
    EXPECT_FALSE(VLXProcSocketTransport::startMain(socketPath(), &error));
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
  }
  // A socket file nobody listens on any more.
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath().c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  EXPECT_TRUE(startMain());

  std::string error;
  EXPECT_FALSE(VLXProcSocketTransport::startMain(env_.tempDirectory().string(), &error));
  EXPECT_NE(error.find("not a socket"), std::string::npos) << error;
  EXPECT_FALSE(VLXProcSocketTransport::startMain("/" + std::string(200, 'x'), &error));
  EXPECT_FALSE(VLXProcSocketTransport::startMeeting(socketPath(), "", &error));
}

TEST_F(XProcSocketTransportTest, BadFramesFromAPeerAreLoggedAndDroppedAndReadingGoesOn) {
  auto main = startMain();
  std::string deep = std::string(4000, '[') + std::string(4000, ']');
  struct Case {
    std::string bytes;  // sent before the probe
    std::string logged;
  };
  const Case cases[] = {
      {hello("9") + framed("{\"kind\":\"call\",\"bus\":"), "malformed frame"},
      {hello("9") + framed(R"({"kind":"call","bus":"toPT","path":"test/deep","payload":)" + deep +
                           R"(,"sender":"9"})"),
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

TEST_F(XProcSocketTransportTest, PeersOfAnotherUserAreRejected) {
  auto main = startMain();
  main->setAllowedPeerUidForTesting(::geteuid() + 1);
  RawPeer peer(socketPath());
  ASSERT_TRUE(peer.connected());
  peer.write(hello("9") + callFrame("toPT", "test/intruder", "9"));
  ASSERT_TRUE(waitFor([&] { return peer.closedByOtherSide(); }));
  EXPECT_TRUE(env_.logContains("peer rejected: uid " + std::to_string(::geteuid())));
  main.reset();

  // The meeting side checks the listener the same way.
  auto meeting = startMeeting("7");
  meeting->setAllowedPeerUidForTesting(::geteuid() + 1);
  meeting->send("toPT", "test/secret", nullptr);
  std::size_t before = env_.logCount("peer rejected");
  main = startMain();
  env_.fastForwardBy(VLXProcSocketTransport::kConnectRetry);
  ASSERT_TRUE(waitFor([&] { return env_.logCount("peer rejected") > before; }));
  EXPECT_FALSE(meeting->isConnected());
  NSRunLoop::mainRunLoop().runUntilIdle();
  EXPECT_TRUE(toMain_.calls.empty());
}

TEST_F(XProcSocketTransportTest, APeerRunningAsAnotherUserIsRejected) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a peer as another user";
  auto main = startMain();
  ASSERT_EQ(::chmod(socketPath().c_str(), 0777), 0);
  ::chmod(env_.tempDirectory().c_str(), 0755);
  std::string bytes = hello("9") + callFrame("toPT", "test/intruder", "9");
  std::string path = socketPath();
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Only async-signal-safe calls between fork and _exit.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) ::_exit(3);
    ssize_t written = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    (void)written;
    char buffer[64];
    while (::read(fd, buffer, sizeof(buffer)) > 0) {
    }
    ::_exit(0);  // the main process hung up
  }
  ChildGuard child(pid);
  int status = 0;
  ASSERT_TRUE(waitFor([&] { return child.exited(&status); }));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(env_.logContains("peer rejected: uid 65534"));
  NSRunLoop::mainRunLoop().runUntilIdle();
  EXPECT_TRUE(toMain_.calls.empty());
}

// Puts an environment variable back as it was.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~ScopedEnvironment() {
    if (saved_)
      ::setenv(name_, saved_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST_F(XProcSocketTransportTest, DefaultSocketPathIsInAPrivateRuntimeFolder) {
  ScopedEnvironment runtime("XDG_RUNTIME_DIR"), temporary("TMPDIR");
  auto base = env_.tempDirectory() / "runtime";
  std::filesystem::create_directories(base);
  ::setenv("XDG_RUNTIME_DIR", base.c_str(), 1);
  EXPECT_EQ(VLXProcSocketTransport::defaultSocketPath(), (base / "velt-xproc.sock").string());

  ::unsetenv("XDG_RUNTIME_DIR");
  ::setenv("TMPDIR", env_.tempDirectory().c_str(), 1);
  auto folder = env_.tempDirectory() / ("velt-" + std::to_string(::geteuid()));
  auto path = VLXProcSocketTransport::defaultSocketPath();
  EXPECT_EQ(path, (folder / "xproc.sock").string());
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(VLXProcSocketTransport::defaultSocketPath(), path);

  // A folder others can write to may have been planted: refuse it.
  ::chmod(folder.c_str(), 0777);
  std::string error;
  EXPECT_FALSE(VLXProcSocketTransport::defaultSocketPath(&error));
  EXPECT_NE(error.find("not a private folder"), std::string::npos) << error;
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
  auto token = fromMain->subscribe("test/", [&](const std::string& path, const nlohmann::json& payload,
                                                const std::string&) {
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

TEST_F(XProcSocketTransportTest, ASecondProcessWithAConnectedChildIdIsRefusedUntilTheFirstIsGone) {
  auto main = startMain();
  auto first = std::make_unique<RawPeer>(socketPath());
  first->write(hello("5"));
  ASSERT_TRUE(waitFor([&] { return hasChild(*main, "5"); }));

  RawPeer impostor(socketPath());
  impostor.write(hello("5") + callFrame("toPT", "test/impostor", "5"));
  ASSERT_TRUE(waitFor([&] { return impostor.closedByOtherSide(); }));
  EXPECT_TRUE(env_.logContains("meeting process 5 is already connected; second connection refused"));
  EXPECT_EQ(main->connectedChildIds(), std::vector<std::string>{"5"});

  // A meeting transport with the same id keeps retrying; once the first is
  // gone (as after kill -9, which closes its socket) it gets in.
  auto meeting = startMeeting("5");
  meeting->send("toPT", "test/late", nullptr);
  first.reset();
  ASSERT_TRUE(waitFor([&] {
    env_.fastForwardBy(VLXProcSocketTransport::kConnectRetry);
    meeting->send("toPT", "test/late", nullptr);
    return toMain_.has("test/late");
  }));
  EXPECT_FALSE(toMain_.has("test/impostor"));
  EXPECT_EQ(toMain_.calls.back().sender, "5");
}

TEST_F(XProcSocketTransportTest, AMeetingProcessFacingAnotherUsersSocketLogsItsRejectionRarely) {
  auto meeting = startMeeting("7");
  meeting->setAllowedPeerUidForTesting(::geteuid() + 1);
  auto main = startMain();
  // Twenty retries a second for two seconds.
  for (int i = 0; i < 40; ++i) {
    env_.fastForwardBy(VLXProcSocketTransport::kConnectRetry);
    NSRunLoop::mainRunLoop().runUntilIdle();
  }
  EXPECT_FALSE(meeting->isConnected());
  std::size_t lines = env_.logCount("peer rejected");
  EXPECT_GE(lines, 1u);
  EXPECT_LE(lines, 3u);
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
