/*
 * Opens and closes either end of the socket link, routes published calls and hands received ones
 * to the buses. sendFrame decides from the role and bus name whether a call is served in this
 * process, sent to a peer or refused. Outgoing calls are encoded before mutex_ is taken, then go
 * to enqueueLocked, or to pending_ while a meeting process has no connection. Received calls pass
 * through handOver and deliver, which work without the mutex, and an answer to a peer returns
 * through sendReply. Taking down stops watches and timers first, then flushes, then closes the
 * descriptors.
 */
#include "XProcSocket/VLXProcSocketTransport.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport+Internal.h"

// Starting and taking down either end, sending, and handing received calls to
// the buses. Connections, reading and writing have files of their own
// (VLXProcSocketTransport+<Concern>.cpp).

using vl_xproc::addressForPath;
using vl_xproc::connectSocket;
using vl_xproc::errnoText;
using vl_xproc::kFromPT;
using vl_xproc::kToPT;
using vl_xproc::loggable;
using vl_xproc::xlog;

std::optional<std::string> VLXProcSocketTransport::defaultSocketPath(std::string* error) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // A variable that is set but empty counts as unset.
  if (runtime && *runtime) return std::string(runtime) + "/velt-xproc.sock";

  std::error_code ec;
  // The error_code overload reports failure without throwing, so a missing temporary folder falls
  // back to /tmp. For user id 1000 the result there is /tmp/velt-1000/xproc.sock.
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string folder = (base / ("velt-" + std::to_string(::geteuid()))).string();
  // An existing folder is no failure yet; the checks below decide whether it can be used.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = "cannot create " + folder + ": " + errnoText();
    return std::nullopt;
  }
  // Someone else may have made the folder first; only a private one of ours
  // is safe to listen in.
  struct stat info {};
  // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
  // test. The mask rejects any right for group or others: 0700 & 077 is 0 and passes, 0750 & 077
  // is 050 and does not.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 077) != 0) {
    if (error) *error = "runtime folder " + folder + " is not a private folder of this user";
    return std::nullopt;
  }
  return folder + "/xproc.sock";
}

// Private, so that instances come from startMain or startMeeting and are owned by a shared_ptr,
// which the weak pointers in the callbacks depend on.
VLXProcSocketTransport::VLXProcSocketTransport(Role role, std::string socketPath, std::string childId, Limits limits)
    : role_(role),
      socketPath_(std::move(socketPath)),
      childId_(std::move(childId)),
      limits_(limits),
      toPTBus_(VLXProcEventBus::toPTBus()),
      fromPTBus_(VLXProcEventBus::fromPTBus()),
      allowedUid_(::geteuid()) {}

std::shared_ptr<VLXProcSocketTransport> VLXProcSocketTransport::startMain(const std::string& socketPath,
                                                                          std::string* error, Limits limits) {
  auto address = addressForPath(socketPath, error);
  if (!address) return nullptr;

  struct stat info {};
  // When lstat fails, usually because nothing is there, bind below gets to report any real problem
  // with the path.
  if (::lstat(socketPath.c_str(), &info) == 0) {
    // Any other kind of file is left untouched; only a socket may be unlinked.
    if (!S_ISSOCK(info.st_mode)) {
      if (error) *error = socketPath + " exists and is not a socket";
      return nullptr;
    }
    // A socket file outlives its process, so only connecting tells a live listener from a
    // leftover. EAGAIN means a listener exists but its backlog is full. The test relies on
    // connectSocket restoring errno after its own close.
    int probe = connectSocket(*address);
    if (probe >= 0 || errno == EAGAIN) {
      if (probe >= 0) ::close(probe);
      if (error) *error = socketPath + " is in use by another main process";
      return nullptr;
    }
    ::unlink(socketPath.c_str());  // left behind by a main process that is gone
  }

  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    if (error) *error = "socket: " + errnoText();
    return nullptr;
  }
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    // The text is built before close, which may change errno.
    if (error) *error = "cannot listen at " + socketPath + ": " + errnoText();
    ::close(fd);
    return nullptr;
  }
  std::shared_ptr<VLXProcSocketTransport> transport(new VLXProcSocketTransport(Role::Main, socketPath, "", limits));
  std::weak_ptr<VLXProcSocketTransport> weak = transport;
  // Held until both listen fields are set, since the loop may already see a connection if this
  // runs on another thread. The callback holds a weak pointer because the watch is removed only in
  // the destructor, which a strong one would keep from ever running.
  std::lock_guard lock(transport->mutex_);
  transport->listenFd_ = fd;
  transport->listenWatch_ = transport->loop().watchDescriptor(fd, POLLIN, [weak](short) {
    if (auto self = weak.lock()) self->onListenReady();
  });
  xlog("main process listening at " + socketPath, __func__, __LINE__);
  return transport;
}

// Succeeds even when no main process listens yet; nullptr means only a path that does not fit or
// an empty child id. The address is built here just to check the path early.
std::shared_ptr<VLXProcSocketTransport> VLXProcSocketTransport::startMeeting(const std::string& socketPath,
                                                                             const std::string& childId,
                                                                             std::string* error, Limits limits) {
  if (!addressForPath(socketPath, error)) return nullptr;
  // The main process reads an empty child id as "no hello yet", so it cannot serve as a name.
  if (childId.empty()) {
    if (error) *error = "a meeting process needs a child id";
    return nullptr;
  }
  std::shared_ptr<VLXProcSocketTransport> transport(
      new VLXProcSocketTransport(Role::Meeting, socketPath, childId, limits));
  std::lock_guard lock(transport->mutex_);
  transport->tryConnectLocked();
  return transport;
}

VLXProcSocketTransport::~VLXProcSocketTransport() {
  // The last reference is gone, so no other thread sends any more.
  auto& runLoop = loop();
  // Watches and timers go before any descriptor is closed, so the loop does not go on polling a
  // number the system may hand out again.
  if (listenWatch_) runLoop.unwatchDescriptor(listenWatch_);
  if (acceptTimer_) runLoop.cancel(acceptTimer_);
  if (connectTimer_) runLoop.cancel(connectTimer_);
  for (auto& [id, connection] : connections_) {
    runLoop.unwatchDescriptor(connection->watch);
    if (connection->helloTimer) runLoop.cancel(connection->helloTimer);
    if (connection->dropTimer) runLoop.cancel(connection->dropTimer);
    logDropsLocked(*connection);
  }
  if (!pending_.empty())
    xlog(std::to_string(pending_.size()) + " bytes of calls not sent: the main process was never reached", __func__,
         __LINE__);
  // Needs the descriptors open and works without the loop, whose watches are already gone.
  flushAtExit();
  for (auto& [id, connection] : connections_) ::close(connection->fd);
  // Only startMain sets listenFd_, so a meeting process does not remove the main process's socket
  // file.
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.c_str());
  }
}

// All peers share one deadline: with the default of one second, three stalled peers cost one
// second together, not three. Each round rebuilds the list, so connections that are drained or
// have failed fall out of it.
void VLXProcSocketTransport::flushAtExit() {
  auto deadline = std::chrono::steady_clock::now() + limits_.exitFlushTimeout;
  for (;;) {
    std::vector<pollfd> fds;
    std::vector<Connection*> waiting;
    for (auto& [id, connection] : connections_) {
      if (connection->closed || connection->outSent == connection->out.size()) continue;
      fds.push_back({connection->fd, POLLOUT, 0});
      // Kept in step with fds, so index i means the same connection in both.
      waiting.push_back(connection.get());
    }
    if (fds.empty()) return;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The cast cuts fractions, so under a millisecond counts as none left. Stopping here also
    // keeps a negative timeout, which means waiting without end, away from poll.
    if (left.count() <= 0) {
      for (auto* connection : waiting)
        xlog(std::to_string(connection->out.size() - connection->outSent) + " bytes for " + peerName(*connection) +
                 " not sent before closing",
             __func__, __LINE__);
      return;
    }
    if (::poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) return;
    // Errors and hang-ups lead to flushLocked too: its failing send marks the connection closed,
    // which ends the wait for it. After an interrupted poll, revents is still 0 and the loop
    // simply goes round.
    for (std::size_t i = 0; i < fds.size(); ++i)
      if (fds[i].revents) flushLocked(*waiting[i]);
  }
}

// Id 0 marks a call nobody waits on.
bool VLXProcSocketTransport::send(const std::string& busName, const std::string& path, const nlohmann::json& payload) {
  return sendFrame(busName, path, payload, 0);
}

bool VLXProcSocketTransport::sendCall(const std::string& busName, const std::string& path,
                                      const nlohmann::json& payload, std::uint64_t callId) {
  return sendFrame(busName, path, payload, callId);
}

bool VLXProcSocketTransport::sendFrame(const std::string& busName, const std::string& path,
                                       const nlohmann::json& payload, std::uint64_t callId) {
  // In the main process fromPT is outgoing and toPT local; in a meeting process it is the other
  // way round. Any other name is neither and is refused before `bus` is used.
  bool outgoing = role_ == Role::Main ? busName == kFromPT : busName == kToPT;
  bool local = role_ == Role::Main ? busName == kToPT : busName == kFromPT;
  auto& bus = busName == kToPT ? toPTBus_ : fromPTBus_;
  if (local) {
    VLXProcEventBus::ReplyTo replyTo;
    // A local call needs no frame for its answer: the reply goes straight back to the bus under
    // the same id.
    if (callId) {
      std::weak_ptr<VLXProcEventBus> weak = bus;
      replyTo = [weak, callId](const nlohmann::json& reply) {
        if (auto b = weak.lock()) b->deliverReply(callId, reply);
      };
    }
    deliverLocally(busName, path, payload, "", std::move(replyTo));
    return true;
  }
  if (!outgoing) {
    xlog("call on unknown bus " + loggable(busName) + " dropped", __func__, __LINE__);
    return false;
  }
  bool broadcast = role_ == Role::Main;
  // Encoded once for all peers and outside the mutex. A broadcast carries no sender and id 0, so
  // receivers have nothing to answer.
  auto bytes = VLXProcFrameCodec::encode(VLXProcFrame::Kind::Call, busName, path, payload,
                                         broadcast ? std::string_view() : childId_, broadcast ? 0 : callId);
  if (!bytes) {
    xlog("call to " + loggable(path) + " too large, dropped", __func__, __LINE__);
    return false;
  }
  std::lock_guard lock(mutex_);
  if (broadcast) {
    // enqueueLocked stands on the left of && so that it runs for each peer that has said hello,
    // even after another refused. One refusal makes the result false; with no peers it is true.
    bool queued = true;
    for (auto& [id, connection] : connections_)
      if (!connection->childId.empty()) queued = enqueueLocked(*connection, *bytes) && queued;
    // Nobody will answer a broadcast, so a caller that gave an id gets null and is not left
    // waiting.
    if (callId) bus->deliverReply(callId, nullptr);
    return queued;
  }
  if (!connections_.empty()) return enqueueLocked(*connections_.begin()->second, *bytes);
  // Calls made before the connection exists share the per-peer limit. Beyond it new calls are
  // dropped and the earlier ones kept, with a log line for the first drop only.
  if (pending_.size() + bytes->size() <= limits_.maxQueuedBytes) {
    pending_ += *bytes;
    return true;
  }
  if (pendingDropped_++ == 0) xlog("main process not connected and queue full; dropping calls", __func__, __LINE__);
  return false;
}

std::vector<std::string> VLXProcSocketTransport::connectedChildIds() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> ids;
  if (role_ != Role::Main) return ids;
  // Leaves out peers that have not said hello and connections marked closed but not yet removed.
  for (auto& [id, connection] : connections_)
    if (!connection->childId.empty() && !connection->closed) ids.push_back(connection->childId);
  return ids;
}

bool VLXProcSocketTransport::isConnected() {
  std::lock_guard lock(mutex_);
  return role_ == Role::Meeting && !connections_.empty() && !connections_.begin()->second->closed;
}

std::size_t VLXProcSocketTransport::bufferedBytes() {
  std::lock_guard lock(mutex_);
  // Counts pending_ as well. Capacity shows memory an emptied string still holds, which its size
  // would hide.
  std::size_t total = pending_.capacity();
  for (auto& [id, connection] : connections_) total += connection->in.capacity() + connection->out.capacity();
  return total;
}
// Must be called without mutex_: a subscriber run from here may publish, and sendFrame locks that
// non-recursive mutex.
void VLXProcSocketTransport::handOver(std::vector<Delivery>& deliveries) {
  if (deliveries.empty()) return;
  // The loop reads on the main thread. With nothing waiting on the main queue
  // the first call would be its next task, so it runs now; the others are
  // queued before it runs, so a subscriber that runs the loop itself, or
  // queues work, still meets them in their order.
  bool now = NSRunLoop::mainRunLoop().pendingTaskCount() == 0;
  // With three deliveries and an empty main queue, 1 and 2 are queued and then 0 runs. With tasks
  // already waiting, 0, 1 and 2 all queue behind them.
  for (std::size_t i = now ? 1 : 0; i < deliveries.size(); ++i) deliver(deliveries[i], false);
  if (now) deliver(deliveries.front(), true);
}

// Moves replyTo out of the delivery, so each one can be handed over only once. A reply uses just
// its id and payload.
void VLXProcSocketTransport::deliver(Delivery& d, bool now) {
  if (d.isReply) {
    if (now)
      d.bus->deliverReplyNow(d.callId, d.payload);
    else
      d.bus->deliverReply(d.callId, d.payload);
    return;
  }
  if (now)
    d.bus->deliverNow(d.path, d.payload, d.sender, std::move(d.replyTo));
  else
    d.bus->deliver(d.path, d.payload, d.sender, std::move(d.replyTo));
}

// Reached through the replyTo closure made for a received call, possibly long after it arrived,
// hence the lookup by connection id.
void VLXProcSocketTransport::sendReply(ConnectionID id, std::uint64_t callId, const nlohmann::json& reply) {
  auto bytes = VLXProcFrameCodec::encode(VLXProcFrame::Kind::Reply, "", "", reply, "", callId);
  if (!bytes) {
    // A null under the same id takes the place of an answer too large to send, so the caller is
    // not left waiting for it.
    xlog("reply to call " + std::to_string(callId) + " too large; answered with nothing", __func__, __LINE__);
    bytes = VLXProcFrameCodec::encode({VLXProcFrame::Kind::Reply, "", "", nullptr, "", callId});
  }
  std::lock_guard lock(mutex_);
  auto it = connections_.find(id);
  if (it == connections_.end()) return;  // the caller is gone
  enqueueLocked(*it->second, *bytes);
}

// Any name but toPT lands on the fromPT bus, so the name must be checked beforehand, as sendFrame
// does.
void VLXProcSocketTransport::deliverLocally(const std::string& busName, const std::string& path,
                                            const nlohmann::json& payload, const std::string& sender,
                                            VLXProcEventBus::ReplyTo replyTo) {
  (busName == kToPT ? toPTBus_ : fromPTBus_)->deliver(path, payload, sender, std::move(replyTo));
}
