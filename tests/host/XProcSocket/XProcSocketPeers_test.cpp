// Who may take the socket and who may connect: a second main process, peers
// of another user, the private runtime folder, and a child id already
// connected.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "XProcSocket/VLXProcSocketTransport.h"
#include "XProcSocketFixture.h"
#include "support/TaskEnvironment.h"

// The inner block keeps the first main process alive while the second tries, then ends it. Binding
// and closing without unlinking leaves a socket file with no listener, which startMain has to
// replace. The refusals after that cover a path that is a folder, one of 201 characters, too long
// for sun_path, and an empty child id.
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

TEST_F(XProcSocketTransportTest, PeersOfAnotherUserAreRejected) {
  auto main = startMain();
  // Everything here runs as one user, so allowing only the next uid up makes this test's own peer
  // the foreign one.
  main->setAllowedPeerUidForTesting(::geteuid() + 1);
  RawPeer peer(socketPath());
  ASSERT_TRUE(peer.connected());
  // The call goes out right behind the hello, so its bytes may already be waiting when the peer is
  // checked; they must still not reach the bus.
  peer.write(hello("9") + callFrame("toPT", "test/intruder", "9"));
  ASSERT_TRUE(waitFor([&] { return peer.closedByOtherSide(); }));
  EXPECT_TRUE(env_.logContains("peer rejected: uid " + std::to_string(::geteuid())));
  main.reset();

  // The meeting side checks the listener the same way.
  auto meeting = startMeeting("7");
  // Set before a main process listens again, so the first connection made is already checked
  // against it and the call queued next stays undelivered.
  meeting->setAllowedPeerUidForTesting(::geteuid() + 1);
  meeting->send("toPT", "test/secret", nullptr);
  // The first half already logged a rejection, so only a higher count shows the meeting side's
  // own.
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
  // Connecting takes write permission on the socket file and search permission on its folder.
  // Without both, the child would exit with 3 at connect and the uid check would not be reached.
  ASSERT_EQ(::chmod(socketPath().c_str(), 0777), 0);
  ::chmod(env_.tempDirectory().c_str(), 0755);
  // Built before the fork because the child must not allocate.
  std::string bytes = hello("9") + callFrame("toPT", "test/intruder", "9");
  std::string path = socketPath();
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The group is changed first, since a process that has given up root can no longer change it.
  // Exit code 2 means that switching user failed, 3 that connecting did.
  if (pid == 0) {
    // Only async-signal-safe calls between fork and _exit.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) ::_exit(3);
    // The main process may hang up before this is written, so the result does not matter. A
    // SIGPIPE would, as it would end the child by signal and fail the WIFEXITED check.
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
    // Copied because a later setenv may invalidate the pointer. An unset variable stays nullopt,
    // distinct from an empty one, so the destructor removes it instead of setting it to an empty
    // string.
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
  // This call creates the folder as well as naming it; for uid 1000 the path ends in
  // velt-1000/xproc.sock.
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
  // Each check moves the clock on by one retry and sends again, since a call that went into a
  // refused connection may be lost with it. The call can therefore arrive more than once, which is
  // why the test checks no count.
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
  // Forty retry periods must leave one to three lines: the lower bound shows that a rejection
  // happened, the upper one that repeats are held back.
  std::size_t lines = env_.logCount("peer rejected");
  EXPECT_GE(lines, 1u);
  EXPECT_LE(lines, 3u);
}
