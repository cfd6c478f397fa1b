#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// A contact as the host's contact service keeps it: the pronoun and today's
// work location (1 office, 2 remote, 0 none) the user gave, and whether the
// status message has gone out of date (as of the latest update).
class VLBuddy {
 public:
  virtual ~VLBuddy() = default;
  std::string m_pronoun;
  std::int64_t workLocation = 0;
  virtual void updateSignatureOutOfDate() {}
  virtual bool isSignatureOutOfDate() const { return false; }
};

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
  // The signed-in user's chat address in a session (the default one without).
  virtual std::optional<std::string> getMyJidBySessionId(const std::optional<std::string>& sessionId) {
    (void)sessionId;
    return std::nullopt;
  }
  virtual std::shared_ptr<VLBuddy> getBuddyByJId(const std::string& jid) {
    (void)jid;
    return nullptr;
  }
  // Sets the user's status message; YES when the host accepted it.
  virtual bool setUserSignature(const std::string& signature, std::string* requestID) {
    (void)signature, (void)requestID;
    return false;
  }
};
