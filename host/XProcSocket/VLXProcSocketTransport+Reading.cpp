// Reading: bytes off a connection, decoded into frames, and each frame judged
// by who sent it and on which bus before it is delivered.

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "XProcSocket/VLXProcFrameCodec.h"
#include "XProcSocket/VLXProcSocketTransport+Internal.h"
#include "XProcSocket/VLXProcSocketTransport.h"

using vl_xproc::errnoText;
using vl_xproc::kFromPT;
using vl_xproc::kReadChunk;
using vl_xproc::kToPT;
using vl_xproc::loggable;
using vl_xproc::releaseIfEmpty;
using vl_xproc::xlog;

namespace {
// At up to 64 KiB a read, one connection takes at most 1 MiB per turn; the rest stays in the
// socket for the next poll to report.
constexpr int kReadsPerTurn = 16;  // so one busy peer cannot starve the others

// Whether the process at the other end still holds its end open.
bool peerIsAlive(int fd) {
  // The zero timeout makes this a look at the present state and not a wait, which matters because
  // the caller holds mutex_. POLLRDHUP also catches a peer that has shut down only its sending
  // side. If poll itself fails, the peer counts as alive and the established connection stays.
  pollfd probe{fd, POLLIN | POLLRDHUP, 0};
  if (::poll(&probe, 1, 0) < 0) return true;
  return (probe.revents & (POLLHUP | POLLERR | POLLRDHUP)) == 0;
}

}  // namespace

// Looks the connection up by id, since it may have been closed before this call got the mutex.
// Reading and flushing only set `closed`; the removal waits until both are done, so the reference
// stays usable. Deliveries are returned and not handed over here because mutex_ is held, and a
// subscriber that publishes would need to take it again.
std::vector<VLXProcSocketTransport::Delivery> VLXProcSocketTransport::onConnectionReady(ConnectionID id,
                                                                                        short revents) {
  std::vector<Delivery> deliveries;
  std::lock_guard lock(mutex_);
  auto it = connections_.find(id);
  if (it == connections_.end()) return deliveries;
  Connection& connection = *it->second;
  // A hang-up also leads to a read, so bytes the peer wrote before leaving can still be decoded.
  if (!connection.closed && (revents & (POLLIN | POLLHUP | POLLERR))) readFromLocked(connection, deliveries);
  if (!connection.closed && (revents & POLLOUT)) flushLocked(connection);
  if (connection.closed)
    closeLocked(id);
  else
    updateWatchLocked(connection);
  return deliveries;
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
    // Whole frames are decoded where they were read; only a frame still
    // arriving is kept.
    bool direct = connection.in.empty();
    if (!direct) connection.in.append(chunk, static_cast<std::size_t>(n));
    // In the buffered case this view points into connection.in, so nothing may change that string
    // until the leftover is dealt with below.
    std::string_view input = direct ? std::string_view(chunk, static_cast<std::size_t>(n)) : connection.in;
    auto decoded = VLXProcFrameCodec::decode(input);
    // The limit's key is the text before the first colon or digit: "bad size at 12" is limited as
    // "bad size at ". Text with neither is its own key.
    for (const auto& error : decoded.errors)  // one limit per kind of error, not per byte offset
      limitedLogLocked(error.substr(0, error.find_first_of(":0123456789")), error + "; frame dropped");
    // Frames decoded ahead of a broken spot are still handled. A frame that closes the connection,
    // such as a refused hello, discards those after it.
    for (auto& frame : decoded.frames) {
      handleFrameLocked(connection, std::move(frame), deliveries);
      if (connection.closed) return;
    }
    if (decoded.broken) {
      xlog("closing a connection that cannot be read further", __func__, __LINE__);
      connection.closed = true;
      return;
    }
    // If 100 bytes were read directly and 90 consumed, the last 10 are kept. A next read of 50 is
    // appended to them, decode sees 60, and what it consumes is cut from the front.
    if (direct)
      connection.in.assign(input.substr(decoded.consumed));
    else
      connection.in.erase(0, decoded.consumed);
    releaseIfEmpty(connection.in);
    // A short read emptied the socket: asking again would only answer EAGAIN,
    // and the loop's next poll reports whatever comes after.
    if (static_cast<std::size_t>(n) < sizeof(chunk)) return;
  }
}

void VLXProcSocketTransport::handleFrameLocked(Connection& connection, VLXProcFrame frame,
                                               std::vector<Delivery>& deliveries) {
  // A meeting process takes two things from its peer: replies, which belong to the toPT bus
  // because its outgoing calls were made there, and fromPT calls, which carry no sender and no way
  // to answer.
  if (role_ == Role::Meeting) {
    if (frame.kind == VLXProcFrame::Kind::Reply) {
      deliveries.push_back({toPTBus_, "", std::move(frame.payload), "", frame.callId, true, nullptr});
      return;
    }
    if (frame.kind != VLXProcFrame::Kind::Call || frame.busName != kFromPT) {
      limitedLogLocked("unexpected", "unexpected frame from the main process dropped");
      return;
    }
    deliveries.push_back({fromPTBus_, std::move(frame.path), std::move(frame.payload), "", 0, false, nullptr});
    return;
  }
  if (frame.kind == VLXProcFrame::Kind::Reply) {
    limitedLogLocked("unexpected", "reply from a meeting process dropped");
    return;
  }
  if (frame.kind == VLXProcFrame::Kind::Hello) {
    // A non-empty childId marks a connection that has said hello, so its identity is fixed by the
    // first one.
    if (!connection.childId.empty()) {
      limitedLogLocked("hello", "second hello from meeting process " + loggable(connection.childId) + " dropped");
      return;
    }
    // Ids are collected first and closed after the loop, so that closing cannot disturb the
    // iteration over connections_.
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
    // The peer has introduced itself in time. The id is zeroed because a nonzero one means a timer
    // still to be cancelled.
    if (connection.helloTimer) loop().cancel(connection.helloTimer);
    connection.helloTimer = 0;
    xlog("meeting process " + loggable(connection.childId) + " connected", __func__, __LINE__);
    return;
  }
  if (connection.childId.empty()) {
    limitedLogLocked("before-hello", "call before hello dropped");
    return;
  }
  // The id from the hello is what counts; each call must repeat it, so one meeting process cannot
  // speak under another's id on its own connection.
  if (frame.sender != connection.childId) {
    limitedLogLocked("spoofed", "call claiming sender " + loggable(frame.sender) + " from meeting process " +
                                    loggable(connection.childId) + " dropped");
    return;
  }
  if (frame.busName != kToPT) {
    limitedLogLocked("wrong-bus", "call on " + loggable(frame.busName) + " from a meeting process dropped");
    return;
  }
  VLXProcEventBus::ReplyTo replyTo;
  // Id 0 means nobody waits for an answer, and replyTo stays empty. Otherwise the closure keeps a
  // weak pointer and the connection's id, not a reference, because the answer may come after the
  // connection or the transport is gone.
  if (frame.callId) {
    std::weak_ptr<VLXProcSocketTransport> weak = weakSelf(this);
    replyTo = [weak, from = connection.id, callId = frame.callId](const nlohmann::json& reply) {
      if (auto self = weak.lock()) self->sendReply(from, callId, reply);
    };
  }
  deliveries.push_back({toPTBus_, std::move(frame.path), std::move(frame.payload), connection.childId, frame.callId,
                        false, std::move(replyTo)});
}
