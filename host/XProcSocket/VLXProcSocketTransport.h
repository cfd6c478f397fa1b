#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/NSObject.h"
#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLXProcEventBus.h"
#include "XProcSocket/VLXProcFrame.h"

// What one end of the bus allows its peers.
struct VLXProcSocketLimits {
  std::size_t maxConnections = 64;                       // main: open connections
  TimeDelta helloTimeout = std::chrono::seconds(2);      // main: until a new peer says hello
  TimeDelta exitFlushTimeout = std::chrono::seconds(1);  // what taking the transport down may wait
  std::size_t maxQueuedBytes = 8 * 1024 * 1024;          // per peer
};

// Carries bus calls between the main process and its meeting processes over
// a Unix domain socket. The main process listens; each meeting process
// connects and says hello with its child id. Only peers running as this
// process's user are accepted, and one connection per child id.
//
// Sockets are read on the main run loop (it waits on their descriptors), so
// a received call reaches the bus's subscribers without crossing threads. A
// call is written from the publishing thread when nothing is queued before
// it; the rest waits in the peer's queue and the loop writes it when the
// socket takes more. Taking the transport down flushes the queues for a
// bounded time; a crash loses what was in flight.
//
// Routing: in the main process fromPT calls go to every meeting process and
// toPT calls are served locally; in a meeting process toPT calls go to the
// main process and fromPT calls are served locally.
class VLXProcSocketTransport : public VLXProcTransport, public NSObject {
 public:
  enum class Role { Main, Meeting };

  using Limits = VLXProcSocketLimits;

  // <$XDG_RUNTIME_DIR>/velt-xproc.sock, else a 0700 folder of this user's
  // under the temporary folder. nullopt with a reason when the folder is
  // missing, shared or someone else's.
  static std::optional<std::string> defaultSocketPath(std::string* error = nullptr);

  // Listens at the path (a stale socket file is replaced). nullptr with a
  // reason when the path is in use or cannot be bound.
  static std::shared_ptr<VLXProcSocketTransport> startMain(const std::string& socketPath, std::string* error = nullptr,
                                                           Limits limits = {});
  // Connects, retrying on the run loop until the main process listens;
  // calls published before then are queued.
  static std::shared_ptr<VLXProcSocketTransport> startMeeting(const std::string& socketPath, const std::string& childId,
                                                              std::string* error = nullptr, Limits limits = {});

  VLXProcSocketTransport(const VLXProcSocketTransport&) = delete;
  VLXProcSocketTransport& operator=(const VLXProcSocketTransport&) = delete;
  ~VLXProcSocketTransport() override;

  // NO when the call was dropped for a peer (its queue is full) or is too large.
  bool send(const std::string& busName, const std::string& path, const nlohmann::json& payload) override;
  // A meeting process's call to the main process carries its id, and the
  // main process sends back its handlers' answer; a lost connection fails
  // every call still waiting. A broadcast of the main process has no reply.
  bool sendCall(const std::string& busName, const std::string& path, const nlohmann::json& payload,
                std::uint64_t callId) override;

  Role role() const { return role_; }
  // Main: the child ids of connected meeting processes that said hello.
  std::vector<std::string> connectedChildIds();
  // Meeting: whether the connection to the main process is up.
  bool isConnected();
  // Bytes held in connections' input and output buffers (allocated, not used).
  std::size_t bufferedBytes();

  // Test control: the user id peers must run as (this process's by default).
  void setAllowedPeerUidForTesting(uid_t uid) { allowedUid_ = uid; }

  static constexpr TimeDelta kConnectRetry = std::chrono::milliseconds(50);
  static constexpr TimeDelta kAcceptBackoff = std::chrono::milliseconds(100);
  static constexpr TimeDelta kLogPeriod = std::chrono::seconds(1);  // of rate-limited lines

 private:
  using ConnectionID = std::uint64_t;
  struct Connection {
    ConnectionID id = 0;
    int fd = -1;
    NSRunLoop::WatchID watch = 0;
    std::string childId;  // main side: set by the peer's hello
    std::string in;
    std::string out;
    std::size_t outSent = 0;  // the front of `out` already written
    bool closed = false;
    NSRunLoop::TimerID helloTimer = 0;
    NSRunLoop::TimerID dropTimer = 0;
    std::size_t dropped = 0;  // calls dropped since the last summary
  };
  // A received call or reply, with what handing it over needs, so that is
  // done without holding the transport.
  struct Delivery {
    std::shared_ptr<VLXProcEventBus> bus;
    std::string path;
    nlohmann::json payload;
    std::string sender;
    std::uint64_t callId = 0;
    bool isReply = false;              // meeting side: the answer to one of our calls
    VLXProcEventBus::ReplyTo replyTo;  // main side: sends the answer back
  };
  struct LimitedLine {
    TimeDelta last{};
    std::size_t suppressed = 0;
  };

  VLXProcSocketTransport(Role role, std::string socketPath, std::string childId, Limits limits);
  NSRunLoop& loop() const { return NSRunLoop::mainRunLoop(); }

  void tryConnectLocked();
  void scheduleConnectLocked();
  void onListenReady();
  void pauseAcceptingLocked(const std::string& reason);
  Connection& addConnectionLocked(int fd);
  std::vector<Delivery> onConnectionReady(ConnectionID id, short revents);
  void onHelloTimeout(ConnectionID id);
  void onDropSummary(ConnectionID id);
  bool peerIsAllowedLocked(int fd);
  void readFromLocked(Connection& connection, std::vector<Delivery>& deliveries);
  void handleFrameLocked(Connection& connection, VLXProcFrame frame, std::vector<Delivery>& deliveries);
  bool enqueueLocked(Connection& connection, const std::string& bytes);
  void flushLocked(Connection& connection);
  void updateWatchLocked(Connection& connection);
  void closeLocked(ConnectionID id);
  void logDropsLocked(Connection& connection);
  void flushAtExit();
  std::string peerName(const Connection& connection) const;
  // Logs the line unless one of the same kind went out within kLogPeriod.
  void limitedLogLocked(const std::string& kind, const std::string& message);
  bool sendFrame(const std::string& busName, const std::string& path, const nlohmann::json& payload,
                 std::uint64_t callId);
  void deliverLocally(const std::string& busName, const std::string& path, const nlohmann::json& payload,
                      const std::string& sender, VLXProcEventBus::ReplyTo replyTo = nullptr);
  static void handOver(std::vector<Delivery>& deliveries);
  static void deliver(Delivery& delivery, bool now);
  void sendReply(ConnectionID id, std::uint64_t callId, const nlohmann::json& reply);

  const Role role_;
  const std::string socketPath_;
  const std::string childId_;  // meeting side
  const Limits limits_;
  // Held so nothing reaches for the bus singletons while the process tears
  // them down.
  const std::shared_ptr<VLXProcEventBus> toPTBus_;
  const std::shared_ptr<VLXProcEventBus> fromPTBus_;
  std::atomic<uid_t> allowedUid_;

  std::mutex mutex_;  // everything below: calls are sent from any thread
  int listenFd_ = -1;
  NSRunLoop::WatchID listenWatch_ = 0;
  NSRunLoop::TimerID acceptTimer_ = 0;
  bool acceptPaused_ = false;
  NSRunLoop::TimerID connectTimer_ = 0;
  std::map<ConnectionID, std::unique_ptr<Connection>> connections_;
  ConnectionID nextConnection_ = 1;
  std::string pending_;  // meeting side, while not connected
  std::size_t pendingDropped_ = 0;
  bool waitingLogged_ = false;
  std::map<std::string, LimitedLine> limitedLines_;
};
