// Writing: straight from the sending thread while nothing waits, else through
// the peer's bounded queue, which the run loop drains as the socket allows.

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "XProcSocket/VLXProcSocketTransport+Internal.h"
#include "XProcSocket/VLXProcSocketTransport.h"

using vl_xproc::errnoText;
using vl_xproc::releaseIfEmpty;
using vl_xproc::xlog;

// Takes a whole frame or refuses it, so a full queue cannot leave half a frame in the stream. Only
// unsent bytes count: with `out` at 5 MiB, 3 MiB of it sent, and the default 8 MiB limit, a 6 MiB
// frame still fits and a 7 MiB one is dropped.
bool VLXProcSocketTransport::enqueueLocked(Connection& connection, const std::string& bytes) {
  if (connection.closed) return false;
  std::size_t queued = connection.out.size() - connection.outSent;
  if (queued + bytes.size() > limits_.maxQueuedBytes) {
    // The first drop starts the summary timer; later ones only raise the count.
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
    // If the socket took 60 of 100 bytes, the last 40 are stored. Later frames then queue behind
    // them, which keeps the bytes of two frames from mixing.
    connection.out.assign(bytes, done);
  } else {
    connection.out += bytes;
  }
  updateWatchLocked(connection);
  return true;
}

// Failure only marks the connection closed: onConnectionReady then removes it, and flushAtExit
// skips it.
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
    // Erasing moves the unsent rest to the front, so it waits until over half is sent: at 60 of
    // 100 bytes, 40 are moved.
    connection.out.erase(0, connection.outSent);
    connection.outSent = 0;
  }
}

void VLXProcSocketTransport::updateWatchLocked(Connection& connection) {
  // POLLOUT is asked for only while bytes wait; an idle socket is nearly always writable and would
  // keep waking the loop.
  bool writing = connection.outSent < connection.out.size();
  loop().setWatchedEvents(connection.watch, static_cast<short>(POLLIN | (writing ? POLLOUT : 0)));
}
