#pragma once

#include <sys/types.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Kestrel/VLXProcEventBus.h"
#include "Kestrel/VLXProcFrame.h"

// Carries bus calls between the main process and its meeting processes over
// a Unix domain socket. The main process listens; each meeting process
// connects and says hello with its child id. Only peers running as this
// process's user are accepted. All socket work happens on a thread of the
// transport's own; received calls reach the bus's subscribers on the main
// queue.
//
// Routing: in the main process fromPT calls go to every meeting process and
// toPT calls are served locally; in a meeting process toPT calls go to the
// main process and fromPT calls are served locally.
class VLXProcSocketTransport : public VLXProcTransport {
 public:
  enum class Role { Main, Meeting };

  static constexpr std::size_t kMaxQueuedBytes = 8 * 1024 * 1024;  // per peer

  // <$XDG_RUNTIME_DIR>/velt-xproc.sock, else a 0700 folder of this user's
  // under the temporary folder. nullopt with a reason when the folder is
  // missing, shared or someone else's.
  static std::optional<std::string> defaultSocketPath(std::string* error = nullptr);

  // Listens at the path (a stale socket file is replaced). nullptr with a
  // reason when the path is in use or cannot be bound.
  static std::shared_ptr<VLXProcSocketTransport> startMain(const std::string& socketPath,
                                                           std::string* error = nullptr);
  // Connects from the I/O thread, retrying until the main process listens;
  // calls published before then are queued.
  static std::shared_ptr<VLXProcSocketTransport> startMeeting(const std::string& socketPath,
                                                              const std::string& childId,
                                                              std::string* error = nullptr);

  VLXProcSocketTransport(const VLXProcSocketTransport&) = delete;
  VLXProcSocketTransport& operator=(const VLXProcSocketTransport&) = delete;
  ~VLXProcSocketTransport() override;

  void send(const std::string& busName, const std::string& path, const nlohmann::json& payload) override;

  Role role() const { return role_; }
  // Main: the child ids of connected meeting processes that said hello.
  std::vector<std::string> connectedChildIds();
  // Meeting: whether the connection to the main process is up.
  bool isConnected();

  // Test control: the user id peers must run as (this process's by default).
  void setAllowedPeerUidForTesting(uid_t uid) { allowedUid_ = uid; }

 private:
  struct Connection {
    int fd = -1;
    std::string childId;  // main side: set by the peer's hello
    std::string in;
    std::string out;
    bool closed = false;
  };
  struct Delivery {
    std::string busName;
    std::string path;
    nlohmann::json payload;
    std::string sender;
  };

  VLXProcSocketTransport(Role role, std::string socketPath, std::string childId);
  bool openWakePipe(std::string* error);
  void wake();
  void run();
  void tryConnect();
  void acceptAll();
  bool peerIsAllowed(int fd);
  void readFrom(Connection& connection, std::vector<Delivery>& deliveries);
  void handleFrame(Connection& connection, VLXProcFrame frame, std::vector<Delivery>& deliveries);
  void flush(Connection& connection);
  void enqueue(Connection& connection, const std::string& bytes);
  void dropClosed();
  void deliverLocally(const std::string& busName, const std::string& path, const nlohmann::json& payload,
                      const std::string& sender);

  const Role role_;
  const std::string socketPath_;
  const std::string childId_;  // meeting side
  // Held so the I/O thread never reaches for the bus singletons while the
  // process tears them down.
  const std::shared_ptr<VLXProcEventBus> toPTBus_;
  const std::shared_ptr<VLXProcEventBus> fromPTBus_;
  std::atomic<uid_t> allowedUid_;
  std::atomic<bool> stopping_{false};
  int listenFd_ = -1;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;

  std::mutex mutex_;  // guards connections_ and pending_
  std::vector<std::unique_ptr<Connection>> connections_;
  std::string pending_;  // meeting side, while not connected
  bool waitingLogged_ = false;
  std::thread thread_;
};
