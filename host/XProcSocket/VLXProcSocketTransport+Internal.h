#pragma once

// What the socket transport's source files share.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "Merlin/VLLogger.h"

namespace vl_xproc {

inline constexpr const char* kToPT = "toPT";
inline constexpr const char* kFromPT = "fromPT";
inline constexpr std::size_t kReadChunk = 64 * 1024;
// A buffer emptied with more than this allocated gives the memory back.
inline constexpr std::size_t kKeptCapacity = kReadChunk;
inline constexpr std::size_t kMaxLoggedPeerText = 64;

inline void xlog(const std::string& message, const char* function, int line) {
  VLLogger::getLogger()->infoLog("[VLXProcSocketTransport] " + message, "Kestrel", function, line);
}

// Text a peer chose, cut short for a log line (the log escapes what a line
// may not hold).
inline std::string loggable(const std::string& text) {
  if (text.size() <= kMaxLoggedPeerText) return text;
  return text.substr(0, kMaxLoggedPeerText) + "...(" + std::to_string(text.size()) + " bytes)";
}

inline std::optional<sockaddr_un> addressForPath(const std::string& path, std::string* error) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(address.sun_path)) {
    if (error) *error = "socket path empty or too long: " + path;
    return std::nullopt;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

inline int connectSocket(const sockaddr_un& address) {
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

inline std::string errnoText() { return std::strerror(errno); }

inline void releaseIfEmpty(std::string& buffer) {
  if (buffer.empty() && buffer.capacity() > kKeptCapacity) std::string().swap(buffer);
}

}  // namespace vl_xproc
