#include <atomic>
#include <map>
#include <mutex>

#include "App/AccountHostControls.h"
#include "App/HostEventProtocols.h"
#include "App/VLBuddyProtocol.h"
#include "App/VLBuddyUpdateProtocol.h"
#include "App/VLMessengerUISinkProtocol.h"
#include "App/VLPTSmartRecognitionProtocol.h"
#include "Foundation/NSObject.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

namespace {

class SimBuddyService : public NSObject, public VLBuddyProtocol {
 public:
  void addListenMySelfBuddyUpdateByTarget(const void* target, Completion completion) override {
    std::lock_guard lock(mutex_);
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
  VLRouterCenter::shared().posterForProtocol<VLMeetingProtocol>().post(
      [&](VLMeetingProtocol& t) { answers.push_back(t.onConfStatusChanged(cmd, params)); });
  return answers;
}

void postRevokeXmppToken(std::uint32_t result) {
  VLRouterCenter::shared().posterForProtocol<VLPTSinkProtocol>().post(
      [result](VLPTSinkProtocol& t) { t.onRevokeXmppToken(nullptr, result); });
}

void postMessengerUIEvent(MessengerUIEvent event, std::int32_t isSuccess) {
  VLRouterCenter::shared().posterForProtocol<VLMessengerUISinkProtocol>().post([=](VLMessengerUISinkProtocol& t) {
    switch (event) {
      case MessengerUIEvent::InfoReady: t.Notify_MyDeviceListInfoReady(); break;
      case MessengerUIEvent::PresenceChange: t.Notify_MyDeviceListPresenceChange(nullptr); break;
      case MessengerUIEvent::MultiPresenceChange: t.Notify_MyDeviceListMultiPresenceChange(nullptr); break;
      case MessengerUIEvent::DeviceSignedOut: t.Notify_DeviceSignedOut(isSuccess, nullptr); break;
      case MessengerUIEvent::NeedRefresh: t.Notify_MyDeviceListNeedRefresh(); break;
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

void resetAccountHost() { host() = AccountHost(); }

}  // namespace app_controls
