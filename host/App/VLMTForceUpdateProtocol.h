#pragma once

#include <cstdint>
#include <memory>

#include "Foundation/NSObject.h"

// The meeting window's video events, posted to the targets registered with
// the meeting router (IVLMTRouterCenter) on the main thread. The flags are
// the meeting window's bits of what changed; every method is optional.
class VLMTForceUpdateProtocol {
 public:
  virtual ~VLMTForceUpdateProtocol() = default;
  virtual void forceUpdateVideo(std::uint64_t flags, const std::shared_ptr<NSObject>& user) {
    (void)flags;
    (void)user;
  }
  virtual void forceUpdateAllVideos(std::uint64_t flags) { (void)flags; }
  virtual void forceUpdateConferenceUser(std::uint64_t flags, const std::shared_ptr<NSObject>& user) {
    (void)flags;
    (void)user;
  }
  virtual void forceUpdateConferenceSession(std::uint64_t flags, const std::shared_ptr<NSObject>& session) {
    (void)flags;
    (void)session;
  }
};
