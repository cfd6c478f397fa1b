// The simulated host's notification side (NotificationHostControls.h).

#include <atomic>
#include <mutex>

#include "App/IVLSettingNotificationHelper.h"
#include "App/NotificationHostControls.h"
#include "App/VCCNotifitionSettingProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "AppKit/NSWindow.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

namespace app_controls {
namespace {

// Everything the simulated helper, chat list and contact centre answer from or write to, kept in
// one object so resetNotificationHost can restore it. The mutex guards the helper's reads, the
// call record and the session list; contactCentre is atomic and is counted without it.
struct NotificationHost {
  std::mutex mutex;
  NotificationHelperState helper;
  VLRecord<std::string> calls;
  PhoneFacts phone;
  std::vector<ChatSessionFact> sessions;
  std::atomic<int> contactCentre{0};
};
NotificationHost& host() { return *VLKitShared<NotificationHost>(); }

// Takes the host mutex itself, and std::mutex is not recursive, so a caller must not hold that
// mutex already.
void record(std::string call) {
  std::lock_guard lock(host().mutex);
  vl_recordBounded(host().calls, std::move(call));
}

// Turns a window into the last word of a record line: a null pointer gives "none", an untitled
// window "window", and otherwise the title is used.
std::string windowName(const std::shared_ptr<NSWindow>& window) {
  if (!window) return "none";
  return window->title().empty() ? "window" : window->title();
}

// Actions are written down as the method name plus arguments, while queries are answered from
// NotificationHelperState. Actions do not alter that state: settingDoNotDisturbTime(30) leaves
// snoozeRemainingMinutes as it was, so a changed answer has to be set through
// notificationHelperState().
class SimNotificationHelper : public NSObject, public IVLSettingNotificationHelper {
 public:
  void onShareLineGroupContactClick(const std::shared_ptr<NSWindow>& w) override {
    record("onShareLineGroupContactClick " + windowName(w));
  }
  void onCallQueuesContactClick(const std::shared_ptr<NSWindow>& w) override {
    record("onCallQueuesContactClick " + windowName(w));
  }
  void onShareLineAppearanceContactClick(const std::shared_ptr<NSWindow>& w) override {
    record("onShareLineAppearanceContactClick " + windowName(w));
  }
  void customRingToneManageDidClick(const std::shared_ptr<NSWindow>& w) override {
    record("customRingToneManageDidClick " + windowName(w));
  }
  void chatExceptionManageDidClick(const std::shared_ptr<NSWindow>& w) override {
    record("chatExceptionManageDidClick " + windowName(w));
  }
  void onChatKeywordsManageClick(const std::shared_ptr<NSWindow>& w) override {
    record("onChatKeywordsManageClick " + windowName(w));
  }
  void chatContactsManageDidClick(const std::shared_ptr<NSWindow>& w) override {
    record("chatContactsManageDidClick " + windowName(w));
  }
  void updateDNDSettingsWithEnable(bool enable) override {
    // std::to_string widens the bool to an int, so the line ends in 1 or 0, not in true or false.
    record("updateDNDSettingsWithEnable " + std::to_string(enable));
  }
  void settingReceiveNotifyMsgType(std::int64_t type) override {
    record("settingReceiveNotifyMsgType " + std::to_string(type));
  }
  std::int64_t getGroupNotifySettingType(const std::string& groupId) override {
    std::lock_guard lock(host().mutex);
    // Uses find rather than operator[] so that asking about an unknown group adds no entry; such a
    // group answers 0.
    auto it = host().helper.groupNotifyTypes.find(groupId);
    return it == host().helper.groupNotifyTypes.end() ? 0 : it->second;
  }
  void openActivityCenter() override { record("openActivityCenter"); }
  std::int64_t getKeywordCount() override { return fact(&NotificationHelperState::keywordCount); }
  std::int64_t getExceptionContactCount() override { return fact(&NotificationHelperState::exceptionContactCount); }
  std::int64_t getExceptionGroupCount() override { return fact(&NotificationHelperState::exceptionGroupCount); }
  bool onCallQueueSettingUpdated(const std::shared_ptr<NSWindow>& w) override {
    // Recording comes before the lock because record() locks the same mutex; the other order would
    // lock it twice on one thread. settingDoNotDisturbTime follows the same order.
    record("onCallQueueSettingUpdated " + windowName(w));
    std::lock_guard lock(host().mutex);
    return host().helper.callQueueSettingAnswer;
  }
  void pageWillAppear() override { record("pageWillAppear"); }
  void pageWillDisappear() override { record("pageWillDisappear"); }
  void initDNDSettings() override { record("initDNDSettings"); }
  bool getNotificationStatusInCall() override {
    std::lock_guard lock(host().mutex);
    return host().helper.inCallNotification;
  }
  bool settingDoNotDisturbTime(std::int64_t minutes) override {
    record("settingDoNotDisturbTime " + std::to_string(minutes));
    std::lock_guard lock(host().mutex);
    return host().helper.snoozeAccepted;
  }
  void turnOffSnoozeOrSchedule() override { record("turnOffSnoozeOrSchedule"); }
  std::int64_t getNotDisturbSettingRemainingDuration() override {
    return fact(&NotificationHelperState::snoozeRemainingMinutes);
  }
  VLAutoNotifySettingTime getAutoNotifySettingTime() override {
    std::lock_guard lock(host().mutex);
    const auto& h = host().helper;
    // Hour goes before minute and start before end: a schedule from 22:00 to 07:30 that is
    // switched on comes back as {true, 22, 0, 7, 30}. One lock covers all five reads.
    return {h.scheduleEnabled, h.startHour, h.startMinute, h.endHour, h.endMinute};
  }
  std::int64_t getShowDndTimeType() override { return fact(&NotificationHelperState::dndTimeType); }
  bool isInDNDRange() override {
    std::lock_guard lock(host().mutex);
    return host().helper.inDNDRange;
  }
  bool isInSnoozeRange() override {
    std::lock_guard lock(host().mutex);
    return host().helper.inSnoozeRange;
  }
  void onAudioPlayChanged(std::int32_t status, std::uint32_t handle) override {
    record("onAudioPlayChanged " + std::to_string(status) + " " + std::to_string(handle));
  }

 private:
  // The caller names the field by pointer to member, so the integer queries share one locked read.
  // The bool queries cannot use it, as the parameter type admits std::int64_t fields alone, and
  // they take the lock themselves.
  std::int64_t fact(std::int64_t NotificationHelperState::*member) {
    std::lock_guard lock(host().mutex);
    return host().helper.*member;
  }
};

class SimChatSession : public VLChatSession {
 public:
  // Holds its own copy of the fact, so a later setChatSessions does not alter sessions already
  // handed out.
  explicit SimChatSession(ChatSessionFact fact) : fact_(std::move(fact)) {}
  bool isGroup() const override { return fact_.isGroup; }
  std::shared_ptr<VLChatSessionGroup> getSessionGroup() const override {
    // The group depends on groupId and not on isGroup: a fact with isGroup set and no id still
    // gives null here. Otherwise each call builds a new group object.
    if (!fact_.groupId) return nullptr;
    return std::make_shared<VLChatSessionGroup>(VLChatSessionGroup{*fact_.groupId});
  }

 private:
  ChatSessionFact fact_;
};

class SimContactCentre : public NSObject, public VCCNotifitionSettingProtocol {
 public:
  void onCCMessageNotifySettingChanged() override { ++host().contactCentre; }
};

std::shared_ptr<SimNotificationHelper> helper() { return VLKitShared<SimNotificationHelper>(); }
std::shared_ptr<SimContactCentre> contactCentre() { return VLKitShared<SimContactCentre>(); }

}  // namespace

// Switches the router registration and nothing else. The helper and its recorded calls stay, so
// registering it again brings back the same shared object.
void setNotificationHelperPresent(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present)
    router.registerSingletonForProtocol<IVLSettingNotificationHelper>(helper());
  else
    router.removeSingletonForProtocol<IVLSettingNotificationHelper>();
}

// The reference stays usable across resetNotificationHost, which assigns defaults into the same
// object instead of replacing it. phoneFacts() works the same way.
NotificationHelperState& notificationHelperState() { return host().helper; }

std::vector<std::string> notificationHelperCalls() {
  std::lock_guard lock(host().mutex);
  return host().calls;
}

PhoneFacts& phoneFacts() { return host().phone; }

void installSimulatedNotificationHost() {
  setNotificationHelperPresent(true);
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VCCNotifitionSettingProtocol>(contactCentre());
}

// Replaces the whole list, so an empty vector leaves no sessions.
void setChatSessions(const std::vector<ChatSessionFact>& sessions) {
  std::lock_guard lock(host().mutex);
  host().sessions = sessions;
}

int contactCentreNotices() { return host().contactCentre; }

// Restores facts, records and the counter but does not touch the router: a helper taken away by
// setNotificationHelperPresent(false) stays away until it is registered again.
void resetNotificationHost() {
  std::lock_guard lock(host().mutex);
  host().helper = NotificationHelperState();
  host().calls.clear();
  host().phone = PhoneFacts();
  host().sessions.clear();
  host().contactCentre = 0;
}

}  // namespace app_controls

// Builds a new session object for each stored fact, in the order given to setChatSessions. The
// lock is held for the whole loop so the list cannot be replaced halfway through.
std::vector<std::shared_ptr<VLChatSession>> SimulatedChatUI::chatSessions() {
  std::lock_guard lock(app_controls::host().mutex);
  std::vector<std::shared_ptr<VLChatSession>> sessions;
  for (const auto& fact : app_controls::host().sessions)
    sessions.push_back(std::make_shared<app_controls::SimChatSession>(fact));
  return sessions;
}
