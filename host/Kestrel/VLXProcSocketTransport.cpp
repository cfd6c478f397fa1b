#include "Kestrel/VLXProcSocketTransport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Kestrel/VLXProcFrameCodec.h"
#include "Merlin/VLLogger.h"

namespace {

constexpr const char* kToPT = "toPT";
constexpr const char* kFromPT = "fromPT";
constexpr int kConnectRetryMilliseconds = 50;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr int kReadsPerWakeup = 16;  // so one busy peer cannot starve the others

void xlog(const std::string& message, const char* function, int line) {
  VLLogger::getLogger()->infoLog("[VLXProcSocketTransport] " + message, "Kestrel", function, line);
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

VLXProcSocketTransport::VLXProcSocketTransport(Role role, std::string socketPath, std::string childId)
    : role_(role),
      socketPath_(std::move(socketPath)),
      childId_(std::move(childId)),
      toPTBus_(VLXProcEventBus::toPTBus()),
      fromPTBus_(VLXProcEventBus::fromPTBus()),
      allowedUid_(::geteuid()) {}

std::shared_ptr<VLXProcSocketTransport> VLXProcSocketTransport::startMain(const std::string& socketPath,
                                                                          std::string* error) {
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

  std::shared_ptr<VLXProcSocketTransport> transport(new VLXProcSocketTransport(Role::Main, socketPath, ""));
  if (!transport->openWakePipe(error)) return nullptr;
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
  transport->listenFd_ = fd;
  transport->thread_ = std::thread([raw = transport.get()] { raw->run(); });
  xlog("main process listening at " + socketPath, __func__, __LINE__);
  return transport;
}

std::shared_ptr<VLXProcSocketTransport> VLXProcSocketTransport::startMeeting(const std::string& socketPath,
                                                                             const std::string& childId,
                                                                             std::string* error) {
  if (!addressForPath(socketPath, error)) return nullptr;
  if (childId.empty()) {
    if (error) *error = "a meeting process needs a child id";
    return nullptr;
  }
  std::shared_ptr<VLXProcSocketTransport> transport(new VLXProcSocketTransport(Role::Meeting, socketPath, childId));
  if (!transport->openWakePipe(error)) return nullptr;
  transport->thread_ = std::thread([raw = transport.get()] { raw->run(); });
  return transport;
}

VLXProcSocketTransport::~VLXProcSocketTransport() {
  stopping_ = true;
  wake();
  if (thread_.joinable()) thread_.join();
  for (auto& connection : connections_) ::close(connection->fd);
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.c_str());
  }
  if (wakeRead_ >= 0) ::close(wakeRead_);
  if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

bool VLXProcSocketTransport::openWakePipe(std::string* error) {
  int fds[2];
  if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
    if (error) *error = "pipe: " + errnoText();
    return false;
  }
  wakeRead_ = fds[0];
  wakeWrite_ = fds[1];
  return true;
}

void VLXProcSocketTransport::wake() {
  if (wakeWrite_ < 0) return;
  char byte = 1;
  ssize_t written = ::write(wakeWrite_, &byte, 1);  // a full pipe already means "wake up"
  (void)written;
}

void VLXProcSocketTransport::send(const std::string& busName, const std::string& path,
                                  const nlohmann::json& payload) {
  bool outgoing = role_ == Role::Main ? busName == kFromPT : busName == kToPT;
  bool local = role_ == Role::Main ? busName == kToPT : busName == kFromPT;
  if (local) {
    deliverLocally(busName, path, payload, "");
    return;
  }
  if (!outgoing) {
    xlog("call on unknown bus " + busName + " dropped", __func__, __LINE__);
    return;
  }
  auto bytes = VLXProcFrameCodec::encode(
      {VLXProcFrame::Kind::Call, busName, path, payload, role_ == Role::Meeting ? childId_ : ""});
  if (!bytes) {
    xlog("call to " + path + " too large, dropped", __func__, __LINE__);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    if (role_ == Role::Main) {
      for (auto& connection : connections_) enqueue(*connection, *bytes);
    } else if (!connections_.empty()) {
      enqueue(*connections_.front(), *bytes);
    } else if (pending_.size() + bytes->size() <= kMaxQueuedBytes) {
      pending_ += *bytes;
    } else {
      xlog("main process not connected and queue full; call to " + path + " dropped", __func__, __LINE__);
    }
  }
  wake();
}

std::vector<std::string> VLXProcSocketTransport::connectedChildIds() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> ids;
  if (role_ != Role::Main) return ids;
  for (auto& connection : connections_)
    if (!connection->childId.empty() && !connection->closed) ids.push_back(connection->childId);
  return ids;
}

bool VLXProcSocketTransport::isConnected() {
  std::lock_guard lock(mutex_);
  return role_ == Role::Meeting && !connections_.empty() && !connections_.front()->closed;
}

void VLXProcSocketTransport::run() {
  while (!stopping_) {
    std::vector<pollfd> fds;
    std::vector<Connection*> polled;
    bool retrying = false;
    {
      std::lock_guard lock(mutex_);
      if (role_ == Role::Meeting && connections_.empty()) {
        tryConnect();
        retrying = connections_.empty();
      }
      fds.push_back({wakeRead_, POLLIN, 0});
      if (listenFd_ >= 0) fds.push_back({listenFd_, POLLIN, 0});
      for (auto& connection : connections_) {
        auto events = static_cast<short>(POLLIN | (connection->out.empty() ? 0 : POLLOUT));
        fds.push_back({connection->fd, events, 0});
        polled.push_back(connection.get());
      }
    }
    if (::poll(fds.data(), fds.size(), retrying ? kConnectRetryMilliseconds : -1) < 0) {
      if (errno == EINTR) continue;
      xlog("poll failed: " + errnoText(), __func__, __LINE__);
      return;
    }
    if (fds[0].revents & POLLIN) {
      char drain[64];
      while (::read(wakeRead_, drain, sizeof(drain)) > 0) {
      }
    }
    std::size_t first = 1;
    if (listenFd_ >= 0) {
      if (fds[1].revents & POLLIN) acceptAll();
      first = 2;
    }
    std::vector<Delivery> deliveries;
    {
      std::lock_guard lock(mutex_);
      // Only this thread removes connections, so the pointers are still valid.
      for (std::size_t i = first; i < fds.size(); ++i) {
        Connection& connection = *polled[i - first];
        if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(connection, deliveries);
        if (!connection.closed && (fds[i].revents & POLLOUT)) flush(connection);
      }
      dropClosed();
    }
    for (auto& d : deliveries) deliverLocally(d.busName, d.path, d.payload, d.sender);
  }
}

void VLXProcSocketTransport::tryConnect() {
  auto address = addressForPath(socketPath_, nullptr);
  int fd = connectSocket(*address);
  if (fd < 0) {
    if (!waitingLogged_) xlog("waiting for the main process at " + socketPath_ + ": " + errnoText(), __func__, __LINE__);
    waitingLogged_ = true;
    return;
  }
  if (!peerIsAllowed(fd)) {
    ::close(fd);
    return;
  }
  auto connection = std::make_unique<Connection>();
  connection->fd = fd;
  connection->out = *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Hello, "", "", nullptr, childId_}) + pending_;
  pending_.clear();
  connections_.push_back(std::move(connection));
  waitingLogged_ = false;
  xlog("meeting process " + childId_ + " connected to " + socketPath_, __func__, __LINE__);
}

void VLXProcSocketTransport::acceptAll() {
  for (;;) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) xlog("accept failed: " + errnoText(), __func__, __LINE__);
      return;
    }
    if (!peerIsAllowed(fd)) {
      ::close(fd);
      continue;
    }
    auto connection = std::make_unique<Connection>();
    connection->fd = fd;
    std::lock_guard lock(mutex_);
    connections_.push_back(std::move(connection));
  }
}

bool VLXProcSocketTransport::peerIsAllowed(int fd) {
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
    xlog("peer rejected: no credentials: " + errnoText(), __func__, __LINE__);
    return false;
  }
  if (credentials.uid != allowedUid_) {
    xlog("peer rejected: uid " + std::to_string(credentials.uid) + " pid " + std::to_string(credentials.pid),
         __func__, __LINE__);
    return false;
  }
  return true;
}

void VLXProcSocketTransport::readFrom(Connection& connection, std::vector<Delivery>& deliveries) {
  char chunk[kReadChunk];
  for (int reads = 0; reads < kReadsPerWakeup && !connection.closed; ++reads) {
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
    for (const auto& error : decoded.errors) xlog(error + "; frame dropped", __func__, __LINE__);
    for (auto& frame : decoded.frames) handleFrame(connection, std::move(frame), deliveries);
    if (decoded.broken) {
      xlog("closing a connection that cannot be read further", __func__, __LINE__);
      connection.closed = true;
      return;
    }
    connection.in.erase(0, decoded.consumed);
  }
}

void VLXProcSocketTransport::handleFrame(Connection& connection, VLXProcFrame frame,
                                         std::vector<Delivery>& deliveries) {
  if (role_ == Role::Meeting) {
    if (frame.kind != VLXProcFrame::Kind::Call || frame.busName != kFromPT) {
      xlog("unexpected frame from the main process dropped", __func__, __LINE__);
      return;
    }
    deliveries.push_back({frame.busName, std::move(frame.path), std::move(frame.payload), ""});
    return;
  }
  if (frame.kind == VLXProcFrame::Kind::Hello) {
    if (!connection.childId.empty()) {
      xlog("second hello from meeting process " + connection.childId + " dropped", __func__, __LINE__);
      return;
    }
    connection.childId = frame.sender;
    xlog("meeting process " + connection.childId + " connected", __func__, __LINE__);
    return;
  }
  if (connection.childId.empty()) {
    xlog("call before hello dropped", __func__, __LINE__);
    return;
  }
  if (frame.sender != connection.childId) {
    xlog("call claiming sender " + frame.sender + " from meeting process " + connection.childId + " dropped",
         __func__, __LINE__);
    return;
  }
  if (frame.busName != kToPT) {
    xlog("call on " + frame.busName + " from a meeting process dropped", __func__, __LINE__);
    return;
  }
  deliveries.push_back({frame.busName, std::move(frame.path), std::move(frame.payload), connection.childId});
}

void VLXProcSocketTransport::flush(Connection& connection) {
  while (!connection.out.empty()) {
    ssize_t n = ::send(connection.fd, connection.out.data(), connection.out.size(), MSG_NOSIGNAL);
    if (n > 0) {
      connection.out.erase(0, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    } else {
      xlog("write failed: " + errnoText(), __func__, __LINE__);
      connection.closed = true;
      return;
    }
  }
}

void VLXProcSocketTransport::enqueue(Connection& connection, const std::string& bytes) {
  if (connection.closed) return;
  if (connection.out.size() + bytes.size() > kMaxQueuedBytes) {
    xlog("peer " + connection.childId + " is not reading; call dropped", __func__, __LINE__);
    return;
  }
  connection.out += bytes;
}

void VLXProcSocketTransport::dropClosed() {
  std::erase_if(connections_, [&](const std::unique_ptr<Connection>& connection) {
    if (!connection->closed) return false;
    ::close(connection->fd);
    if (role_ == Role::Main)
      xlog("meeting process " + (connection->childId.empty() ? std::string("(no hello)") : connection->childId) +
               " disconnected",
           __func__, __LINE__);
    else
      xlog("disconnected from the main process", __func__, __LINE__);
    return true;
  });
}

void VLXProcSocketTransport::deliverLocally(const std::string& busName, const std::string& path,
                                            const nlohmann::json& payload, const std::string& sender) {
  (busName == kToPT ? toPTBus_ : fromPTBus_)->deliver(path, payload, sender);
}
