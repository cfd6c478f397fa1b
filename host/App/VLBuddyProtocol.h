#pragma once

#include <functional>
#include <string>

// Router singleton of the host's contact service. A listener is keyed by its
// target's identity and keeps its block until the target's listeners go.
class VLBuddyProtocol {
 public:
  using Completion = std::function<void()>;
  virtual ~VLBuddyProtocol() = default;
  // The user's own contact record changed.
  virtual void addListenMySelfBuddyUpdateByTarget(const void* target, Completion completion) = 0;
  // The contact list changed.
  virtual void addListenAllBuddyListUpdateByTarget(const void* target, Completion completion) = 0;
  virtual void removeAllListenByTarget(const void* target) = 0;
  // Sets the user's status message; YES when the host accepted it.
  virtual bool setUserSignature(const std::string& signature, std::string* requestID) {
    (void)signature, (void)requestID;
    return false;
  }
};
