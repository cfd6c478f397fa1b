// Connections: the meeting side's connecting and retrying, the main side's
// accepting, who may connect, the hello's deadline, closing, and the
// rate-limited lines about peers.

#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport+Internal.h"
#include "XProcSocket/VLXProcSocketTransport.h"

using vl_xproc::addressForPath;
using vl_xproc::connectSocket;
using vl_xproc::errnoText;
using vl_xproc::kKeptCapacity;
using vl_xproc::loggable;
using vl_xproc::xlog;

// Makes one attempt with mutex_ held. It ends either with a retry scheduled or with a connection
// whose queue starts with the hello.
void VLXProcSocketTransport::tryConnectLocked() {
  connectTimer_ = 0;
  auto address = addressForPath(socketPath_, nullptr);
  int fd = connectSocket(*address);
  if (fd < 0) {
    // Logged once per stretch of waiting; a successful connection clears the flag, so the next
    // outage is logged again.
    if (!waitingLogged_)
      xlog("waiting for the main process at " + socketPath_ + ": " + errnoText(), __func__, __LINE__);
    waitingLogged_ = true;
    scheduleConnectLocked();
    return;
  }
  if (!peerIsAllowedLocked(fd)) {
    ::close(fd);
    scheduleConnectLocked();
    return;
  }
  Connection& connection = addConnectionLocked(fd);
  std::string hello = *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Hello, "", "", nullptr, childId_});
  // The hello has to be queued before the held-back calls, because the main side knows the peer
  // only by it.
  enqueueLocked(connection, hello);
  if (!pending_.empty()) enqueueLocked(connection, pending_);
  // Swapping with an empty string also gives up the buffer, which clear() would not promise.
  std::string().swap(pending_);
  if (pendingDropped_) {
    xlog(std::to_string(pendingDropped_) + " calls dropped while the main process was not connected", __func__,
         __LINE__);
    pendingDropped_ = 0;
  }
  waitingLogged_ = false;
  limitedLogLocked("connected", "meeting process " + loggable(childId_) + " connected to " + socketPath_);
}

void VLXProcSocketTransport::scheduleConnectLocked() {
  // At most one retry is outstanding, however many paths ask for it.
  if (connectTimer_) return;
  std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
  connectTimer_ = loop().postDelayed(kConnectRetry, [weak] {
    auto self = weak.lock();
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    self->connectTimer_ = 0;
    // A connection made in the meantime makes this attempt needless and keeps the meeting side
    // from opening a second one.
    if (self->connections_.empty()) self->tryConnectLocked();
  });
}

void VLXProcSocketTransport::onListenReady() {
  std::lock_guard lock(mutex_);
  // Takes every waiting connection until accept reports that none is left, so one wake-up can
  // serve several peers.
  for (;;) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      // Out of descriptors or memory: the pending connection stays and keeps
      // the socket readable, so stop asking for a while.
      pauseAcceptingLocked(errnoText());
      return;
    }
    // A successful accept ends the stretch of failures, so the next failure is logged again.
    acceptPaused_ = false;
    if (!peerIsAllowedLocked(fd)) {
      ::close(fd);
      continue;
    }
    // The connection is accepted before it is refused, so the peer sees it closed instead of
    // waiting in the backlog.
    if (connections_.size() >= limits_.maxConnections) {
      ::close(fd);
      limitedLogLocked("full",
                       "connection refused: " + std::to_string(limits_.maxConnections) + " connections are open");
      continue;
    }
    Connection& connection = addConnectionLocked(fd);
    std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
    // Captures the id and not the connection, which may be gone when the timer fires; closeLocked
    // cancels the timer if the connection ends first.
    connection.helloTimer = loop().postDelayed(limits_.helloTimeout, [weak, id = connection.id] {
      if (auto self = weak.lock()) self->onHelloTimeout(id);
    });
  }
}

void VLXProcSocketTransport::pauseAcceptingLocked(const std::string& reason) {
  if (!acceptPaused_) xlog("accept failed: " + reason + "; not accepting for a moment", __func__, __LINE__);
  acceptPaused_ = true;
  // With the backlog still readable, polling on would wake the loop again at once, over and over.
  // The timer below restores POLLIN after kAcceptBackoff.
  loop().setWatchedEvents(listenWatch_, 0);
  std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
  acceptTimer_ = loop().postDelayed(kAcceptBackoff, [weak] {
    auto self = weak.lock();
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    self->acceptTimer_ = 0;
    self->loop().setWatchedEvents(self->listenWatch_, POLLIN);
  });
}

VLXProcSocketTransport::Connection& VLXProcSocketTransport::addConnectionLocked(int fd) {
  auto connection = std::make_unique<Connection>();
  // Callbacks find a connection by this counter and not by its descriptor, since the system soon
  // reuses descriptor numbers and a late callback could hit the wrong peer.
  connection->id = nextConnection_++;
  connection->fd = fd;
  std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
  connection->watch = loop().watchDescriptor(fd, POLLIN, [weak, id = connection->id](short revents) {
    std::vector<Delivery> deliveries;
    if (auto self = weak.lock()) deliveries = self->onConnectionReady(id, revents);
    // Not holding the transport: a subscriber may take it down, and then no
    // answer goes back.
    handOver(deliveries);
  });
  // The object lives on the heap, so this reference stays valid after the pointer moves into the
  // map.
  auto& added = *connection;
  connections_.emplace(added.id, std::move(connection));
  return added;
}

void VLXProcSocketTransport::onHelloTimeout(ConnectionID id) {
  std::lock_guard lock(mutex_);
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  // The timer has fired, so it is cleared before closeLocked, which would otherwise cancel it.
  it->second->helloTimer = 0;
  if (!it->second->childId.empty()) return;
  limitedLogLocked("no-hello", "connection closed: no hello within the time limit");
  closeLocked(id);
}

void VLXProcSocketTransport::onDropSummary(ConnectionID id) {
  std::lock_guard lock(mutex_);
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  it->second->dropTimer = 0;
  logDropsLocked(*it->second);
}

// Runs both from the summary timer and on closing; the count is reset so that no drop is reported
// twice.
void VLXProcSocketTransport::logDropsLocked(Connection& connection) {
  if (connection.dropped == 0) return;
  xlog(std::to_string(connection.dropped) + " calls to " + peerName(connection) +
           " dropped: it is not reading and its queue is full",
       __func__, __LINE__);
  connection.dropped = 0;
}

std::string VLXProcSocketTransport::peerName(const Connection& connection) const {
  if (role_ == Role::Meeting) return "the main process";
  if (connection.childId.empty()) return "a meeting process before its hello";
  return "meeting process " + loggable(connection.childId);
}

bool VLXProcSocketTransport::peerIsAllowedLocked(int fd) {
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  // The credentials are those the kernel recorded for the other end, not something the peer sends.
  // Both the connecting and the accepting side ask for them.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
    limitedLogLocked("rejected", "peer rejected: no credentials: " + errnoText());
    return false;
  }
  if (credentials.uid != allowedUid_) {
    limitedLogLocked("rejected", "peer rejected: uid " + std::to_string(credentials.uid) + " pid " +
                                     std::to_string(credentials.pid));
    return false;
  }
  return true;
}

// An id that is already gone is ignored, so closing twice does no harm.
void VLXProcSocketTransport::closeLocked(ConnectionID id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  Connection& connection = *it->second;
  // The watch has to go before the descriptor is closed, or the loop could poll a number the
  // system has already given to something else.
  loop().unwatchDescriptor(connection.watch);
  if (connection.helloTimer) loop().cancel(connection.helloTimer);
  if (connection.dropTimer) loop().cancel(connection.dropTimer);
  // The summary timer was just cancelled, so drops not yet reported are logged here.
  logDropsLocked(connection);
  ::close(connection.fd);
  // Size, name and hello state are taken now because the erase below destroys the connection they
  // are read from.
  bool large = connection.in.capacity() + connection.out.capacity() > kKeptCapacity;
  std::string name = peerName(connection);
  bool hadHello = !connection.childId.empty();
  connections_.erase(it);
  if (large) ::malloc_trim(0);  // a peer's big buffers go back to the system
  if (role_ == Role::Main) {
    // A peer that never sent its hello leaves without this line.
    if (hadHello) xlog(name + " disconnected", __func__, __LINE__);
    return;
  }
  limitedLogLocked("disconnected", "disconnected from the main process");
  // What was sent on the connection is lost, and so are the replies.
  toPTBus_->failPendingReplies(NSError::errorWithDomain(VLXProcEventBus::kErrorDomain,
                                                        VLXProcEventBus::kErrorConnectionLost,
                                                        "the connection to the main process was lost"));
  scheduleConnectLocked();
}

// Writes the first line of a kind at once and counts repeats within kLogPeriod. After five
// held-back repeats, the next line once the period is over ends in "(5 more like it not logged)";
// until such a line comes, the count stays unreported.
void VLXProcSocketTransport::limitedLogLocked(const std::string& kind, const std::string& message) {
  TimeDelta now = loop().now();
  // first is true only for a kind not seen before, whose time of last logging means nothing yet
  // and must not hold the line back.
  auto [it, first] = limitedLines_.try_emplace(kind);
  LimitedLine& line = it->second;
  if (!first && now - line.last < kLogPeriod) {
    ++line.suppressed;
    return;
  }
  std::string suffix =
      line.suppressed ? " (" + std::to_string(line.suppressed) + " more like it not logged)" : std::string();
  line.last = now;
  line.suppressed = 0;
  xlog(message + suffix, __func__, __LINE__);
}
