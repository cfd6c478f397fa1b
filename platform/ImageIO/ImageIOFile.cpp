/*
 * Opens paths as descriptors, refuses what is not a regular file, and gives out either a stdio
 * stream or the whole contents. Both go through openRegular, which on success leaves the
 * descriptor for its caller to close and fills in the status that the size limit is checked
 * against.
 */
#include "ImageIO/ImageIOFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// The descriptor of a regular file, or -1.
int openRegular(const std::string& path, struct stat& status) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  // Asked of the open descriptor, not the path, so the file checked is the file read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

ImageIOFile ImageIOOpenFile(const std::string& path) {
  struct stat status {};
  int fd = openRegular(path, status);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  // A stream, once made, owns the descriptor; without one it is still ours to close.
  if (!file) ::close(fd);
  return ImageIOFile(file);
}

std::optional<std::vector<unsigned char>> ImageIOReadFileBytes(const std::string& path, std::size_t maxBytes) {
  struct stat status {};
  int fd = openRegular(path, status);
  if (fd < 0) return std::nullopt;
  if (status.st_size < 0 || static_cast<std::uint64_t>(status.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  // The bytes it had when opened; one that shrank meanwhile ends early.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t have = 0;
  while (have < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Drops the zeroed tail that a shrunken file never filled.
  bytes.resize(have);
  return bytes;
}
