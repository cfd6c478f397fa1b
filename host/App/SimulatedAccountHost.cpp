/*
 * Simulates the account side of the host: a buddy service that answers from settable facts, and a
 * listener that counts what is posted to it. Callers reach both through the router, while the
 * app_controls functions reach the same objects through host(), so a changed fact shows in the
 * next answer. Update blocks registered with the service run when one of the fire functions is
 * called. The post functions go the other way, sending conference, token and messenger events to
 * the targets the router knows.
 */
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "App/AccountHostControls.h"
#include "App/HostEventProtocols.h"
#include "App/VLBuddyProtocol.h"
#include "App/VLBuddyUpdateProtocol.h"
#include "App/VLMessengerUISinkProtocol.h"
#include "App/VLPTSmartRecognitionProtocol.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

namespace {

// The out-of-date answer is cached: isSignatureOutOfDate stays false until
// updateSignatureOutOfDate has asked the callback, and later changes of the fact show only after
// another update.
class SimBuddy : public VLBuddy {
 public:
  explicit SimBuddy(std::function<bool()> outOfDate) : outOfDate_(std::move(outOfDate)) {}
  void updateSignatureOutOfDate() override { stale_ = outOfDate_(); }
  bool isSignatureOutOfDate() const override { return stale_; }

 private:
  std::function<bool()> outOfDate_;
  bool stale_ = false;
};

class SimBuddyService : public NSObject, public VLBuddyProtocol {
 public:
  // Only a missing session id yields the user's own jid; a given one, even an empty string, yields
  // none.
  std::optional<std::string> getMyJidBySessionId(const std::optional<std::string>& sessionId) override {
    std::lock_guard lock(mutex_);
    if (sessionId) return std::nullopt;
    return facts_.myJid;
  }
  // Only the user's own record is kept; each look-up reads it afresh.
  std::shared_ptr<VLBuddy> getBuddyByJId(const std::string& jid) override {
    std::lock_guard lock(mutex_);
    if (!facts_.myJid || jid != *facts_.myJid) return nullptr;
    // The callback outlives this call, so it holds the service weakly: a kept buddy does not keep
    // the service alive, and reports false once the service is gone. It takes the mutex itself, so
    // it must not run while this function holds the lock. Pronoun and work location are copied
    // now, but signatureOutOfDate is read at each update.
    std::weak_ptr<SimBuddyService> weak = weakSelf(this);
    auto buddy = std::make_shared<SimBuddy>([weak] {
      auto self = weak.lock();
      if (!self) return false;
      std::lock_guard inner(self->mutex_);
      return self->facts_.signatureOutOfDate;
    });
    buddy->m_pronoun = facts_.pronoun;
    buddy->workLocation = facts_.workLocation;
    return buddy;
  }
  // The signature is recorded before the id is built, so the first call gives "signature-1". A
  // refused signature is recorded and gets an id as well; only the return value differs.
  bool setUserSignature(const std::string& signature, std::string* requestID) override {
    std::lock_guard lock(mutex_);
    vl_recordBounded(signatures_, signature);
    if (requestID) *requestID = "signature-" + std::to_string(signatures_.size());
    return facts_.signatureAccepted;
  }
  app_controls::BuddyFacts& facts() { return facts_; }
  std::vector<std::string> signatures() {
    std::lock_guard lock(mutex_);
    return signatures_;
  }

  void addListenMySelfBuddyUpdateByTarget(const void* target, Completion completion) override {
    std::lock_guard lock(mutex_);
    // One block is kept per target and list, so registering again replaces the earlier block. The
    // target serves only as a key and is never dereferenced.
    if (target && completion) mySelf_[target] = std::move(completion);
  }
  void addListenAllBuddyListUpdateByTarget(const void* target, Completion completion) override {
    std::lock_guard lock(mutex_);
    if (target && completion) buddyList_[target] = std::move(completion);
  }
  void removeAllListenByTarget(const void* target) override {
    std::lock_guard lock(mutex_);
    mySelf_.erase(target);
    buddyList_.erase(target);
  }
  app_controls::BuddyListeners counts() {
    std::lock_guard lock(mutex_);
    return {mySelf_.size(), buddyList_.size()};
  }
  // The blocks run outside the lock: a listener may remove itself.
  void fire(bool mySelf) {
    // Blocks are copied in the order of their target addresses, not of registration. A block
    // removed by an earlier one in the same round still runs, because the copy is already made.
    std::vector<Completion> blocks;
    {
      std::lock_guard lock(mutex_);
      for (auto& [target, block] : mySelf ? mySelf_ : buddyList_) blocks.push_back(block);
    }
    for (auto& block : blocks) block();
  }

 private:
  std::mutex mutex_;
  std::map<const void*, Completion> mySelf_, buddyList_;
  app_controls::BuddyFacts facts_;
  std::vector<std::string> signatures_;
};

class HostListener : public NSObject, public VLBuddyUpdateProtocol, public VLPTSmartRecognitionProtocol {
 public:
  void mySelfBuddyUpdate() override { ++buddyUpdates; }
  void smartRecognitionCoachMarkTimer() override { ++coachMarkTimers; }
  std::atomic<int> buddyUpdates{0}, coachMarkTimers{0};
};

struct AccountHost {
  std::shared_ptr<SimBuddyService> buddies = std::make_shared<SimBuddyService>();
  std::shared_ptr<HostListener> listener = std::make_shared<HostListener>();
};
AccountHost& host() { return *VLKitShared<AccountHost>(); }

}  // namespace

namespace app_controls {

BuddyListeners buddyListeners() { return host().buddies->counts(); }
BuddyFacts& buddyFacts() { return host().buddies->facts(); }
std::vector<std::string> userSignatureCalls() { return host().buddies->signatures(); }

// Absence only takes the service out of the router. host() keeps the object, so making it present
// again brings back the same facts, signatures and listeners.
void setBuddyServicePresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present)
    router.registerSingletonForProtocol<VLBuddyProtocol>(host().buddies);
  else
    router.removeSingletonForProtocol<VLBuddyProtocol>();
}

void fireMySelfBuddyUpdate() { host().buddies->fire(true); }
void fireBuddyListUpdate() { host().buddies->fire(false); }

std::vector<bool> postConfStatusChanged(std::int32_t cmd, std::int32_t params) {
  std::vector<bool> answers;
  // The answers are collected by reference in a local, one for each target called, so this relies
  // on post running the targets before it returns.
  VLRouterCenter::shared().posterForProtocol<VLMeetingProtocol>().post(
      [&](VLMeetingProtocol& t) { answers.push_back(t.onConfStatusChanged(cmd, params)); });
  return answers;
}

void postRevokeXmppToken(std::uint32_t result) {
  VLRouterCenter::shared().posterForProtocol<VLPTSinkProtocol>().post(
      [result](VLPTSinkProtocol& t) { t.onRevokeXmppToken(nullptr, result); });
}

// isSuccess matters only for DeviceSignedOut; the other events ignore it.
void postMessengerUIEvent(MessengerUIEvent event, std::int32_t isSuccess) {
  VLRouterCenter::shared().posterForProtocol<VLMessengerUISinkProtocol>().post([=](VLMessengerUISinkProtocol& t) {
    switch (event) {
      case MessengerUIEvent::InfoReady:
        t.Notify_MyDeviceListInfoReady();
        break;
      case MessengerUIEvent::PresenceChange:
        t.Notify_MyDeviceListPresenceChange(nullptr);
        break;
      case MessengerUIEvent::MultiPresenceChange:
        t.Notify_MyDeviceListMultiPresenceChange(nullptr);
        break;
      case MessengerUIEvent::DeviceSignedOut:
        t.Notify_DeviceSignedOut(isSuccess, nullptr);
        break;
      case MessengerUIEvent::NeedRefresh:
        t.Notify_MyDeviceListNeedRefresh();
        break;
    }
  });
}

int mySelfBuddyUpdatePosts() { return host().listener->buddyUpdates; }
int coachMarkTimerPosts() { return host().listener->coachMarkTimers; }

void installSimulatedAccountHost() {
  setBuddyServicePresent(true);
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VLBuddyUpdateProtocol>(host().listener);
  router.registerTartget<VLPTSmartRecognitionProtocol>(host().listener);
}

// Assigning a new AccountHost swaps in a fresh service and listener, which clears facts, records,
// blocks and counts together. The router is not touched here; installSimulatedAccountHost
// registers whatever host() holds when it runs.
void resetAccountHost() { host() = AccountHost(); }

}  // namespace app_controls
