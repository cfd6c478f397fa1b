#include "XProcSocket/VLXProcSocketTransport.h"

#include <fcntl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Merlin/VLLogger.h"
#include "XProcSocket/VLXProcFrameCodec.h"

namespace {

constexpr const char* kToPT = "toPT";
constexpr const char* kFromPT = "fromPT";
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kReadsPerTurn = 16;  // so one busy peer cannot starve the others
// A buffer emptied with more than this allocated gives the memory back.
constexpr std::size_t kKeptCapacity = kReadChunk;
constexpr std::size_t kMaxLoggedPeerText = 64;

void xlog(const std::string& message, const char* function, int line) {
  VLLogger::getLogger()->infoLog("[VLXProcSocketTransport] " + message, "Kestrel", function, line);
}

// Text a peer chose, made safe for one log line: bytes outside printable
// ASCII escaped, and cut short.
std::string loggable(const std::string& text) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == kMaxLoggedPeerText) return out + "...(" + std::to_string(text.size()) + " bytes)";
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      out.push_back(static_cast<char>(byte));
    } else {
      out += "\\x";
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 0xf]);
    }
  }
  return out;
}

std::optional<sockaddr_un> addressForPath(const std::string& path, std::string* error) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(address.sun_path)) {
    if (error) *error = "socket path empty or too long: " + path;
    return std::nullopt;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

int connectSocket(const sockaddr_un& address) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
  }
  return fd;
}

std::string errnoText() { return std::strerror(errno); }

// Whether the process at the other end still holds its end open.
bool peerIsAlive(int fd) {
  pollfd probe{fd, POLLIN | POLLRDHUP, 0};
  if (::poll(&probe, 1, 0) < 0) return true;
  return (probe.revents & (POLLHUP | POLLERR | POLLRDHUP)) == 0;
}

void releaseIfEmpty(std::string& buffer) {
  if (buffer.empty() && buffer.capacity() > kKeptCapacity) std::string().swap(buffer);
}

}  // namespace

std::optional<std::string> VLXProcSocketTransport::defaultSocketPath(std::string* error) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) return std::string(runtime) + "/velt-xproc.sock";

  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string folder = (base / ("velt-" + std::to_string(::geteuid()))).string();
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = "cannot create " + folder + ": " + errnoText();
    return std::nullopt;
  }
  // Someone else may have made the folder first; only a private one of ours
  // is safe to listen in.
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      (info.st_mode & 077) != 0) {
    if (error) *error = "runtime folder " + folder + " is not a private folder of this user";
    return std::nullopt;
  }
  return folder + "/xproc.sock";
}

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
  if (::lstat(socketPath.c_str(), &info) == 0) {
    if (!S_ISSOCK(info.st_mode)) {
      if (error) *error = socketPath + " exists and is not a socket";
      return nullptr;
    }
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
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    if (error) *error = "cannot listen at " + socketPath + ": " + errnoText();
    ::close(fd);
    return nullptr;
  }
  std::shared_ptr<VLXProcSocketTransport> transport(new VLXProcSocketTransport(Role::Main, socketPath, "", limits));
  std::weak_ptr<VLXProcSocketTransport> weak = transport;
  std::lock_guard lock(transport->mutex_);
  transport->listenFd_ = fd;
  transport->listenWatch_ = transport->loop().watchDescriptor(fd, POLLIN, [weak](short) {
    if (auto self = weak.lock()) self->onListenReady();
  });
  xlog("main process listening at " + socketPath, __func__, __LINE__);
  return transport;
}

std::shared_ptr<VLXProcSocketTransport> VLXProcSocketTransport::startMeeting(const std::string& socketPath,
                                                                             const std::string& childId,
                                                                             std::string* error, Limits limits) {
  if (!addressForPath(socketPath, error)) return nullptr;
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
  flushAtExit();
  for (auto& [id, connection] : connections_) ::close(connection->fd);
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.c_str());
  }
}

void VLXProcSocketTransport::flushAtExit() {
  auto deadline = std::chrono::steady_clock::now() + limits_.exitFlushTimeout;
  for (;;) {
    std::vector<pollfd> fds;
    std::vector<Connection*> waiting;
    for (auto& [id, connection] : connections_) {
      if (connection->closed || connection->outSent == connection->out.size()) continue;
      fds.push_back({connection->fd, POLLOUT, 0});
      waiting.push_back(connection.get());
    }
    if (fds.empty()) return;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      for (auto* connection : waiting)
        xlog(std::to_string(connection->out.size() - connection->outSent) + " bytes for " + peerName(*connection) +
                 " not sent before closing",
             __func__, __LINE__);
      return;
    }
    if (::poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) return;
    for (std::size_t i = 0; i < fds.size(); ++i)
      if (fds[i].revents) flushLocked(*waiting[i]);
  }
}

bool VLXProcSocketTransport::send(const std::string& busName, const std::string& path,
                                  const nlohmann::json& payload) {
  return sendFrame(busName, path, payload, 0);
}

bool VLXProcSocketTransport::sendCall(const std::string& busName, const std::string& path,
                                      const nlohmann::json& payload, std::uint64_t callId) {
  return sendFrame(busName, path, payload, callId);
}

bool VLXProcSocketTransport::sendFrame(const std::string& busName, const std::string& path,
                                       const nlohmann::json& payload, std::uint64_t callId) {
  bool outgoing = role_ == Role::Main ? busName == kFromPT : busName == kToPT;
  bool local = role_ == Role::Main ? busName == kToPT : busName == kFromPT;
  auto& bus = busName == kToPT ? toPTBus_ : fromPTBus_;
  if (local) {
    VLXProcEventBus::ReplyTo replyTo;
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
  auto bytes = VLXProcFrameCodec::encode({VLXProcFrame::Kind::Call, busName, path, payload,
                                          broadcast ? "" : childId_, broadcast ? 0 : callId});
  if (!bytes) {
    xlog("call to " + loggable(path) + " too large, dropped", __func__, __LINE__);
    return false;
  }
  std::lock_guard lock(mutex_);
  if (broadcast) {
    bool queued = true;
    for (auto& [id, connection] : connections_)
      if (!connection->childId.empty()) queued = enqueueLocked(*connection, *bytes) && queued;
    if (callId) bus->deliverReply(callId, nullptr);
    return queued;
  }
  if (!connections_.empty()) return enqueueLocked(*connections_.begin()->second, *bytes);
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
  std::size_t total = pending_.capacity();
  for (auto& [id, connection] : connections_) total += connection->in.capacity() + connection->out.capacity();
  return total;
}

void VLXProcSocketTransport::tryConnectLocked() {
  connectTimer_ = 0;
  auto address = addressForPath(socketPath_, nullptr);
  int fd = connectSocket(*address);
  if (fd < 0) {
    if (!waitingLogged_) xlog("waiting for the main process at " + socketPath_ + ": " + errnoText(), __func__, __LINE__);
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
  enqueueLocked(connection, hello);
  if (!pending_.empty()) enqueueLocked(connection, pending_);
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
  if (connectTimer_) return;
  std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
  connectTimer_ = loop().postDelayed(kConnectRetry, [weak] {
    auto self = weak.lock();
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    self->connectTimer_ = 0;
    if (self->connections_.empty()) self->tryConnectLocked();
  });
}

void VLXProcSocketTransport::onListenReady() {
  std::lock_guard lock(mutex_);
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
    acceptPaused_ = false;
    if (!peerIsAllowedLocked(fd)) {
      ::close(fd);
      continue;
    }
    if (connections_.size() >= limits_.maxConnections) {
      ::close(fd);
      limitedLogLocked("full", "connection refused: " + std::to_string(limits_.maxConnections) +
                                   " connections are open");
      continue;
    }
    Connection& connection = addConnectionLocked(fd);
    std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
    connection.helloTimer = loop().postDelayed(limits_.helloTimeout, [weak, id = connection.id] {
      if (auto self = weak.lock()) self->onHelloTimeout(id);
    });
  }
}

void VLXProcSocketTransport::pauseAcceptingLocked(const std::string& reason) {
  if (!acceptPaused_) xlog("accept failed: " + reason + "; not accepting for a moment", __func__, __LINE__);
  acceptPaused_ = true;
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
  connection->id = nextConnection_++;
  connection->fd = fd;
  std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
  connection->watch = loop().watchDescriptor(fd, POLLIN, [weak, id = connection->id](short revents) {
    if (auto self = weak.lock()) self->onConnectionReady(id, revents);
  });
  auto& added = *connection;
  connections_.emplace(added.id, std::move(connection));
  return added;
}

void VLXProcSocketTransport::onConnectionReady(ConnectionID id, short revents) {
  std::vector<Delivery> deliveries;
  {
    std::lock_guard lock(mutex_);
    auto it = connections_.find(id);
    if (it == connections_.end()) return;
    Connection& connection = *it->second;
    if (!connection.closed && (revents & (POLLIN | POLLHUP | POLLERR))) readFromLocked(connection, deliveries);
    if (!connection.closed && (revents & POLLOUT)) flushLocked(connection);
    if (connection.closed)
      closeLocked(id);
    else
      updateWatchLocked(connection);
  }
  for (auto& d : deliveries) deliver(d);
}

void VLXProcSocketTransport::deliver(Delivery& d) {
  if (d.isReply) {
    toPTBus_->deliverReply(d.callId, d.payload);
    return;
  }
  VLXProcEventBus::ReplyTo replyTo;
  if (d.callId) {
    std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
    replyTo = [weak, from = d.from, callId = d.callId](const nlohmann::json& reply) {
      if (auto self = weak.lock()) self->sendReply(from, callId, reply);
    };
  }
  deliverLocally(d.busName, d.path, d.payload, d.sender, std::move(replyTo));
}

void VLXProcSocketTransport::sendReply(ConnectionID id, std::uint64_t callId, const nlohmann::json& reply) {
  auto bytes = VLXProcFrameCodec::encode({VLXProcFrame::Kind::Reply, "", "", reply, "", callId});
  if (!bytes) {
    xlog("reply to call " + std::to_string(callId) + " too large; answered with nothing", __func__, __LINE__);
    bytes = VLXProcFrameCodec::encode({VLXProcFrame::Kind::Reply, "", "", nullptr, "", callId});
  }
  std::lock_guard lock(mutex_);
  auto it = connections_.find(id);
  if (it == connections_.end()) return;  // the caller is gone
  enqueueLocked(*it->second, *bytes);
}

void VLXProcSocketTransport::onHelloTimeout(ConnectionID id) {
  std::lock_guard lock(mutex_);
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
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

void VLXProcSocketTransport::readFromLocked(Connection& connection, std::vector<Delivery>& deliveries) {
  char chunk[kReadChunk];
  for (int reads = 0; reads < kReadsPerTurn && !connection.closed; ++reads) {
    ssize_t n = ::read(connection.fd, chunk, sizeof(chunk));
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      xlog("read failed: " + errnoText(), __func__, __LINE__);
      connection.closed = true;
      return;
    }
    if (n == 0) {
      if (!connection.in.empty())
        xlog("incomplete frame of " + std::to_string(connection.in.size()) + " bytes dropped at end of stream",
             __func__, __LINE__);
      connection.closed = true;
      return;
    }
    connection.in.append(chunk, static_cast<std::size_t>(n));
    auto decoded = VLXProcFrameCodec::decode(connection.in);
    for (const auto& error : decoded.errors)  // one limit per kind of error, not per byte offset
      limitedLogLocked(error.substr(0, error.find_first_of(":0123456789")), error + "; frame dropped");
    for (auto& frame : decoded.frames) {
      handleFrameLocked(connection, std::move(frame), deliveries);
      if (connection.closed) return;
    }
    if (decoded.broken) {
      xlog("closing a connection that cannot be read further", __func__, __LINE__);
      connection.closed = true;
      return;
    }
    connection.in.erase(0, decoded.consumed);
    releaseIfEmpty(connection.in);
  }
}

void VLXProcSocketTransport::handleFrameLocked(Connection& connection, VLXProcFrame frame,
                                               std::vector<Delivery>& deliveries) {
  if (role_ == Role::Meeting) {
    if (frame.kind == VLXProcFrame::Kind::Reply) {
      deliveries.push_back({"", "", std::move(frame.payload), "", frame.callId, 0, true});
      return;
    }
    if (frame.kind != VLXProcFrame::Kind::Call || frame.busName != kFromPT) {
      limitedLogLocked("unexpected", "unexpected frame from the main process dropped");
      return;
    }
    deliveries.push_back({frame.busName, std::move(frame.path), std::move(frame.payload), ""});
    return;
  }
  if (frame.kind == VLXProcFrame::Kind::Reply) {
    limitedLogLocked("unexpected", "reply from a meeting process dropped");
    return;
  }
  if (frame.kind == VLXProcFrame::Kind::Hello) {
    if (!connection.childId.empty()) {
      limitedLogLocked("hello", "second hello from meeting process " + loggable(connection.childId) + " dropped");
      return;
    }
    std::vector<ConnectionID> gone;
    for (auto& [id, other] : connections_) {
      if (other.get() == &connection || other->closed || other->childId != frame.sender) continue;
      if (peerIsAlive(other->fd)) {
        // The first keeps its place; the second may try again once it is gone.
        limitedLogLocked("duplicate", "meeting process " + loggable(frame.sender) +
                                          " is already connected; second connection refused");
        connection.closed = true;
        return;
      }
      gone.push_back(id);  // gone without our noticing yet: the new one takes over
    }
    for (ConnectionID id : gone) closeLocked(id);
    connection.childId = frame.sender;
    if (connection.helloTimer) loop().cancel(connection.helloTimer);
    connection.helloTimer = 0;
    xlog("meeting process " + loggable(connection.childId) + " connected", __func__, __LINE__);
    return;
  }
  if (connection.childId.empty()) {
    limitedLogLocked("before-hello", "call before hello dropped");
    return;
  }
  if (frame.sender != connection.childId) {
    limitedLogLocked("spoofed", "call claiming sender " + loggable(frame.sender) + " from meeting process " +
                                    loggable(connection.childId) + " dropped");
    return;
  }
  if (frame.busName != kToPT) {
    limitedLogLocked("wrong-bus", "call on " + loggable(frame.busName) + " from a meeting process dropped");
    return;
  }
  deliveries.push_back(
      {frame.busName, std::move(frame.path), std::move(frame.payload), connection.childId, frame.callId, connection.id});
}

bool VLXProcSocketTransport::enqueueLocked(Connection& connection, const std::string& bytes) {
  if (connection.closed) return false;
  std::size_t queued = connection.out.size() - connection.outSent;
  if (queued + bytes.size() > limits_.maxQueuedBytes) {
    if (connection.dropped++ == 0 && !connection.dropTimer) {
      std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
      connection.dropTimer = loop().postDelayed(kLogPeriod, [weak, id = connection.id] {
        if (auto self = weak.lock()) self->onDropSummary(id);
      });
    }
    return false;
  }
  if (queued == 0) {
    // Nothing waits before it: write straight from the publishing thread.
    connection.out.clear();
    connection.outSent = 0;
    std::size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::send(connection.fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        break;
      } else {
        // The loop sees the hang-up and closes the connection.
        return false;
      }
    }
    if (done == bytes.size()) return true;
    connection.out.assign(bytes, done);
  } else {
    connection.out += bytes;
  }
  updateWatchLocked(connection);
  return true;
}

void VLXProcSocketTransport::flushLocked(Connection& connection) {
  while (connection.outSent < connection.out.size()) {
    ssize_t n = ::send(connection.fd, connection.out.data() + connection.outSent,
                       connection.out.size() - connection.outSent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      connection.outSent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      xlog("write failed: " + errnoText(), __func__, __LINE__);
      connection.closed = true;
      return;
    }
  }
  if (connection.outSent == connection.out.size()) {
    connection.out.clear();
    connection.outSent = 0;
    releaseIfEmpty(connection.out);
  } else if (connection.outSent > connection.out.size() / 2) {
    connection.out.erase(0, connection.outSent);
    connection.outSent = 0;
  }
}

void VLXProcSocketTransport::updateWatchLocked(Connection& connection) {
  bool writing = connection.outSent < connection.out.size();
  loop().setWatchedEvents(connection.watch, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)));
}

void VLXProcSocketTransport::closeLocked(ConnectionID id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  Connection& connection = *it->second;
  loop().unwatchDescriptor(connection.watch);
  if (connection.helloTimer) loop().cancel(connection.helloTimer);
  if (connection.dropTimer) loop().cancel(connection.dropTimer);
  logDropsLocked(connection);
  ::close(connection.fd);
  bool large = connection.in.capacity() + connection.out.capacity() > kKeptCapacity;
  std::string name = peerName(connection);
  bool hadHello = !connection.childId.empty();
  connections_.erase(it);
  if (large) ::malloc_trim(0);  // a peer's big buffers go back to the system
  if (role_ == Role::Main) {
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

void VLXProcSocketTransport::limitedLogLocked(const std::string& kind, const std::string& message) {
  TimeDelta now = loop().now();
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

void VLXProcSocketTransport::deliverLocally(const std::string& busName, const std::string& path,
                                            const nlohmann::json& payload, const std::string& sender,
                                            VLXProcEventBus::ReplyTo replyTo) {
  (busName == kToPT ? toPTBus_ : fromPTBus_)->deliver(path, payload, sender, std::move(replyTo));
}
