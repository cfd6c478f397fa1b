/*
 * Provides the fixture and the fake host services for the profile menu tests. The fixture
 * registers the fakes with the shared router, where the controller finds them, and each recording
 * fake writes into the same host record. Two posted notifications are written into that record as
 * well, so a test can check the order of calls and posts together. Presence, tabs and the user's
 * account are reached one step further on, through a second router that is itself a registered
 * fake.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/EventTrackerControls.h"
#include "App/IVLPTUIHelper.h"
#include "App/IVLPTUIMgr.h"
#include "App/IVLPresenceMgr.h"
#include "App/IVLSettingNotificationHelper.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLBuddyProtocol.h"
#include "App/VLReceiveCallSettingAPI.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "Base/VLSingleton.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLClientV2EventTracker.h"
#include "Osprey/IVLMainTabsMgr.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/IVLPTUserAvatarMgr.h"
#include "Setting/Profile/Menu/VLProfileMenuController.h"
#include "Starling/VLRouterCenter.h"
#include "support/TaskEnvironment.h"

// The host as the profile menu sees it; each fake writes what it was told
// into one ordered list.
struct ProfileMenuHost {
  // One list serves all recording fakes and the notification observer. Separate lists would lose
  // the order between, say, clearing the lock and posting the status.
  std::vector<std::string> calls;
  // These are answers the fakes read at the moment they are asked, so a test can change them after
  // the controller has been created.
  bool chatUILoaded = true, screenLocked = false, signatureAccepted = true;
  long long remainingMinutes = 0;
};

class FakeUIMgr : public IVLPTUIMgr {
 public:
  // The fake keeps a reference, not a copy, so the host record has to outlive every use of the
  // fake.
  explicit FakeUIMgr(ProfileMenuHost& h) : h_(h) {}
  std::shared_ptr<NSWindow> responsibleWindow() override { return nullptr; }
  bool isChatUILoaded() override { return h_.chatUILoaded; }
  ProfileMenuHost& h_;
};

class FakeUpgrade : public VLUpgradeMgrProtocol {
 public:
  explicit FakeUpgrade(ProfileMenuHost& h) : h_(h) {}
  // Source and visibility go into one entry: source 2 while showing is written as "upgrade 2 YES".
  void eventTrackingFrom(std::int32_t source, bool showing) override {
    h_.calls.push_back("upgrade " + std::to_string(source) + (showing ? " YES" : " NO"));
  }
  void showUpgradeWindowIn(NSWindow*) override {}
  ProfileMenuHost& h_;
};

class FakeNotificationHelper : public IVLSettingNotificationHelper {
 public:
  explicit FakeNotificationHelper(ProfileMenuHost& h) : h_(h) {}
  bool settingDoNotDisturbTime(std::int64_t minutes) override {
    h_.calls.push_back("snooze " + std::to_string(minutes));
    return false;  // refused: the notification still goes out
  }
  void turnOffSnoozeOrSchedule() override { h_.calls.push_back("snooze off"); }
  std::int64_t getNotDisturbSettingRemainingDuration() override { return h_.remainingMinutes; }
  ProfileMenuHost& h_;
};

class FakeUIHelper : public IVLPTUIHelper {
 public:
  explicit FakeUIHelper(ProfileMenuHost& h) : h_(h) {}
  bool isInMeeting() override { return false; }
  // The location is recorded as its plain number and accepted each time; the string argument is
  // left unwritten.
  bool setUserWorkLocation(std::int64_t location, std::string*) override {
    h_.calls.push_back("work " + std::to_string(location));
    return true;
  }
  ProfileMenuHost& h_;
};

class FakeBuddy : public VLBuddyProtocol {
 public:
  explicit FakeBuddy(ProfileMenuHost& h) : h_(h) {}
  void addListenMySelfBuddyUpdateByTarget(const void*, Completion) override {}
  void addListenAllBuddyListUpdateByTarget(const void*, Completion) override {}
  void removeAllListenByTarget(const void*) override {}
  // The text is recorded before the answer is given, so a refused signature still appears in the
  // list.
  bool setUserSignature(const std::string& text, std::string*) override {
    h_.calls.push_back("signature " + text);
    return h_.signatureAccepted;
  }
  ProfileMenuHost& h_;
};

class FakePresence : public IVLPresenceMgr {
 public:
  explicit FakePresence(ProfileMenuHost& h) : h_(h) {}
  bool isSDKScreenLocked() override { return h_.screenLocked; }
  void notifyIMSDKLockScreenState(bool locked) override {
    h_.calls.push_back(std::string("lock ") + (locked ? "YES" : "NO"));
  }
  ProfileMenuHost& h_;
};

class FakeTabs : public IVLMainTabsMgr {
 public:
  explicit FakeTabs(ProfileMenuHost& h) : h_(h) {}
  // No tab has an identifier and the tab list is empty, so the menu is built without anything from
  // the main tabs.
  std::optional<std::string> vlIdentifierOfMgrWithType(int) override { return std::nullopt; }
  std::vector<VLMainTabItem> arrangedTabItems() override { return {}; }
  void showPersonalNoteView() override { h_.calls.push_back("note view"); }
  ProfileMenuHost& h_;
};

// The signed-in user with chat on, so the menu has its status row.
class FakeUserAvatar : public IVLPTUserAvatarMgr {
 public:
  std::optional<std::string> getUserName() override { return std::nullopt; }
  std::optional<std::string> getEmail() override { return std::nullopt; }
  std::int32_t getLoginType() override { return 0; }
  bool IMEnable() override { return true; }
  bool isIMChatEnabled() override { return false; }
  bool isAccountChatDisable() override { return false; }
  bool isEnableShowPlansBilling() override { return false; }
};

class FakeMainRouter : public IVLPTRouterCenter {
 public:
  explicit FakeMainRouter(ProfileMenuHost& h)
      : presence_(std::make_shared<FakePresence>(h)), tabs_(std::make_shared<FakeTabs>(h)) {}

 protected:
  // The result has lost its type, so each branch must return an object that implements the
  // protocol it was asked for. Any other protocol gets null.
  std::shared_ptr<void> singletonForType(std::type_index protocol) override {
    if (protocol == typeid(IVLPresenceMgr)) return presence_;
    if (protocol == typeid(IVLMainTabsMgr)) return tabs_;
    if (protocol == typeid(IVLPTUserAvatarMgr)) return avatar_;
    return nullptr;
  }

 private:
  std::shared_ptr<FakePresence> presence_;
  std::shared_ptr<FakeTabs> tabs_;
  std::shared_ptr<FakeUserAvatar> avatar_ = std::make_shared<FakeUserAvatar>();
};

class ProfileMenuTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the fakes can take host_ by reference here. Each
  // test registers new fakes, because the router is shared and those of an earlier test refer to
  // that test's own host record.
  ProfileMenuTest() {
    app_controls::installSimulatedHost();
    auto& router = VLRouterCenter::shared();
    router.registerSingletonForProtocol<IVLPTUIMgr>(std::make_shared<FakeUIMgr>(host_));
    router.registerSingletonForProtocol<VLUpgradeMgrProtocol>(std::make_shared<FakeUpgrade>(host_));
    router.registerSingletonForProtocol<IVLSettingNotificationHelper>(std::make_shared<FakeNotificationHelper>(host_));
    router.registerSingletonForProtocol<IVLPTUIHelper>(std::make_shared<FakeUIHelper>(host_));
    router.registerSingletonForProtocol<VLBuddyProtocol>(std::make_shared<FakeBuddy>(host_));
    router.registerSingletonForProtocol<IVLPTRouterCenter>(std::make_shared<FakeMainRouter>(host_));
    router.registerSingletonForProtocol<VLReceiveCallSettingAPI>(callAPI_);
    for (const char* name : {"kIMUserStatusChanged", "SettingDndStatusNotification"})
      NSNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this](const NSNotification& note) {
        // Name and dumped user info are joined with a space, in the same list as the direct calls.
        host_.calls.push_back(note.name + " " + note.userInfo.dump());
      });
  }
  // The observer's block captures this fixture, so it has to be removed before the fixture is
  // gone; a later post would otherwise write into a destroyed list.
  ~ProfileMenuTest() override { NSNotificationCenter::defaultCenter().removeObserver(this); }

  std::shared_ptr<VLProfileMenuController> controller() { return VLProfileMenuController::shared(); }
  void open(unsigned corner = 2) { controller()->popupAtPosition({40, 700}, nullptr, corner); }
  // The usage events as (name, location or 0, type).
  static std::vector<std::vector<int>> events() {
    // Each event becomes three numbers, for example {707, 320, 19}, and a missing location becomes
    // 0. Source and feature are checked here for each event, so tests that call this need not
    // repeat them.
    std::vector<std::vector<int>> out;
    for (const auto& e : VLClientV2EventTracker::trackedEventsForTesting()) {
      EXPECT_EQ(e.source, 179);
      EXPECT_EQ(e.feature, 102);
      out.push_back({e.eventName, e.eventLocation.value_or(0), e.eventType});
    }
    return out;
  }

  // Declared first, so the task environment exists before the host record and is destroyed after
  // it.
  TaskEnvironment env_;
  ProfileMenuHost host_;
  // The fixture shares this object with the router, so a test can reach the very instance the
  // controller is given.
  std::shared_ptr<VLReceiveCallSettingAPI> callAPI_ = std::make_shared<VLReceiveCallSettingAPI>();
};
