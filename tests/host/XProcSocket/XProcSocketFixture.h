/*
 * Puts both ends of a socket conversation inside one test process. A test starts a transport
 * through the fixture, connects a RawPeer or a second transport to the same path, and then runs
 * the main run loop through waitFor so that frames are read and subscribers called. What arrives
 * lands in the fixture's two Recorders, one for each bus, where the test checks it. For a real
 * second process, spawnMeetingProcess starts one and a ChildGuard reaps it.
 */
#pragma once

// What the socket transport's test files share: a recorder of each bus, raw
// peers that write any bytes, spawned meeting processes, and the fixture.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLXProcEventBus.h"
#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport.h"
#include "support/TaskEnvironment.h"

extern char** environ;

struct Received {
  std::string path;
  nlohmann::json payload;
  std::string sender;
};

// Records what a bus hands its subscribers under "test/".
class Recorder {
 public:
  explicit Recorder(std::shared_ptr<VLXProcEventBus> bus) : bus_(std::move(bus)) {
    token_ = bus_->subscribe("test/",
                             [this](const std::string& path, const nlohmann::json& payload, const std::string& sender) {
                               calls.push_back({path, payload, sender});
                             });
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

// The length goes out as four bytes, highest first; each cast keeps the low eight bits of its
// shift. 300, which is 0x12C, becomes 00 00 01 2C, and the zero bytes stay part of the string.
inline std::string header(std::uint32_t length) {
  return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
          static_cast<char>(length)};
}
inline std::string framed(const std::string& body) { return header(static_cast<std::uint32_t>(body.size())) + body; }
inline std::string hello(const std::string& id) {
  return *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Hello, "", "", nullptr, id});
}
inline std::string callFrame(const std::string& bus, const std::string& path, const std::string& sender) {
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
  // Blocks while the socket's buffer is full, so a larger write needs the loop reading on another
  // thread. MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
  // that would end the test program.
  void write(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;  // the receiver hung up
      done += static_cast<std::size_t>(n);
    }
  }
  // Ends only the outgoing half: the other side reads end of stream, while closedByOtherSide can
  // still watch for its hang-up.
  void closeWriting() { ::shutdown(fd_, SHUT_WR); }
  int fd() const { return fd_; }
  // Whether the other side has closed the connection (reads what is pending).
  bool closedByOtherSide() {
    // One call takes at most 256 bytes and answers false if it got some, so poll until the pending
    // data is used up. An error such as a reset counts as closed.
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
    // A failed fork leaves -1 here, which kill would take as every process it may signal. A reaped
    // pid may already belong to another process.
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

inline bool waitFor(const std::function<bool()>& done) {
  return NSRunLoop::mainRunLoop().runUntil(done, std::chrono::seconds(20));
}

// Runs one disabled case of this program in a child process that plays a
// meeting process on the given socket.
inline pid_t spawnMeetingProcess(const std::string& testName, const std::string& childId, const std::string& socketPath,
                                 const std::string& extra = "") {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  environment.push_back("VELT_XPROC_SOCKET=" + socketPath);
  environment.push_back("VELT_XPROC_CHILD_ID=" + childId);
  environment.push_back("VELT_XPROC_EXTRA=" + extra);
  std::vector<char*> envp;
  // These pointers reach into the strings of environment, which must not grow or change from here
  // on.
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + testName;
  std::string alsoDisabled = "--gtest_also_run_disabled_tests";
  char* argv[] = {program.data(), filter.data(), alsoDisabled.data(), nullptr};
  // Everything that allocates is done before the fork, since the child of a program with threads
  // may only make async-signal-safe calls until execve. A failed fork returns -1, which callers
  // check.
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execve(program.c_str(), argv, envp.data());
    ::_exit(127);
  }
  return pid;
}

class XProcSocketTransportTest : public ::testing::Test {
 protected:
  // The installed transport is shared by the whole process and would otherwise carry over into the
  // next test.
  void TearDown() override { VLXProcEventBus::setTransport(nullptr); }
  std::string socketPath() const { return (env_.tempDirectory() / "bus.sock").string(); }
  std::shared_ptr<VLXProcSocketTransport> startMain(VLXProcSocketLimits limits = {}) {
    std::string error;
    auto main = VLXProcSocketTransport::startMain(socketPath(), &error, limits);
    // ASSERT needs a function returning void, so a failed start is only recorded here and the
    // caller goes on with a null pointer.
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

  // Declared first so that it is built before the recorders and outlives them.
  TaskEnvironment env_;
  Recorder toMain_{VLXProcEventBus::toPTBus()};
  Recorder toMeeting_{VLXProcEventBus::fromPTBus()};
};
