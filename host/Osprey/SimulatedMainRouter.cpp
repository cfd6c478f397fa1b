/*
 * Simulates the main application's router and the managers it hands out. A lookup by protocol type
 * reaches singletonForType, which returns a shared manager object, or null while that manager's
 * switch is off. The managers keep their answers in one shared State instead of in themselves; the
 * osprey_controls functions write it, and the managers' action calls are appended to its call
 * list. The main window is the exception, holding its own window and toast coordinator. State's
 * mutex is not recursive, so code that holds it must not call record() or another locking
 * function.
 */
#include <map>
#include <mutex>

#include "App/IVLPresenceMgr.h"
#include "Foundation/NSObject.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Osprey/CoachMarkControls.h"
#include "Osprey/Controls.h"
#include "Osprey/IVLHomeTab.h"
#include "Osprey/IVLMainTabsMgr.h"
#include "Osprey/IVLMiniTabsMgr.h"
#include "Osprey/IVLPTFeedbackMgr.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Osprey/IVLPTUserAvatarMgr.h"
#include "Osprey/VLCoachMarkProtocol.h"
#include "Osprey/VQMainWindowProtocol.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPlainWindow.h"
#include "Starling/VLRouterCenter.h"

namespace {
struct State {
  std::mutex mutex;
  bool miniPresent = true;
  bool mainPresent = true;
  std::string currentTab;
  int resets = 0;
  std::map<int, std::string> identifiers;
  std::vector<VLMainTabItem> items;
  bool mainWindowPresent = true;
  bool presencePresent = true;
  bool sdkScreenLocked = false;
  std::vector<std::string> calls;
  osprey_controls::UserAvatarFacts avatar;
  bool avatarPresent = true, feedbackPresent = true;
  std::set<std::string> visibleTabs;
};
State& state() { return *VLKitShared<State>(); }

// Takes the mutex itself, so a caller already holding it has to use vl_recordBounded directly, as
// notifyIMSDKLockScreenState does.
void record(std::string call) {
  std::lock_guard lock(state().mutex);
  vl_recordBounded(state().calls, std::move(call));
}

class SimMiniTabsMgr : public NSObject, public IVLMiniTabsMgr {
 public:
  std::string getCurrentTabID() override {
    std::lock_guard lock(state().mutex);
    return state().currentTab;
  }
  void resetTabItemsOrderToDefault() override {
    std::lock_guard lock(state().mutex);
    ++state().resets;
  }
  // A tab counts as hidden until setTabVisible names it.
  bool isVisibleOfTab(const std::string& tabID) override {
    std::lock_guard lock(state().mutex);
    return state().visibleTabs.contains(tabID);
  }
};

class SimMainTabsMgr : public NSObject, public IVLMainTabsMgr {
 public:
  // Looks up with find, since operator[] would add an empty identifier for an unknown type and
  // report it as known. After setMgrIdentifier(128, "meet"), type 128 gives "meet" and type 129
  // gives none.
  std::optional<std::string> vlIdentifierOfMgrWithType(int type) override {
    std::lock_guard lock(state().mutex);
    auto it = state().identifiers.find(type);
    if (it == state().identifiers.end()) return std::nullopt;
    return it->second;
  }
  std::vector<VLMainTabItem> arrangedTabItems() override {
    std::lock_guard lock(state().mutex);
    // The copy is made before the guard releases the mutex, so the caller's list is unaffected by
    // later changes.
    return state().items;
  }
  void showPersonalNoteView() override { record("showPersonalNoteView"); }
  void onCrewlinkHelp(const void*) override { record("onCrewlinkHelp"); }
  void onReport(const void*) override { record("onReport"); }
  void showDownloadMobileDialog() override { record("showDownloadMobileDialog"); }
  void closeDownloadMobileDialog() override { record("closeDownloadMobileDialog"); }
};

class SimUserAvatarMgr : public NSObject, public IVLPTUserAvatarMgr {
 public:
  std::optional<std::string> getUserName() override { return fact(&osprey_controls::UserAvatarFacts::userName); }
  std::optional<std::string> getEmail() override { return fact(&osprey_controls::UserAvatarFacts::email); }
  std::int32_t getLoginType() override { return fact(&osprey_controls::UserAvatarFacts::loginType); }
  bool IMEnable() override { return fact(&osprey_controls::UserAvatarFacts::imEnable); }
  bool isIMChatEnabled() override { return fact(&osprey_controls::UserAvatarFacts::imChatEnabled); }
  bool isAccountChatDisable() override { return fact(&osprey_controls::UserAvatarFacts::accountChatDisable); }
  bool isEnableShowPlansBilling() override { return fact(&osprey_controls::UserAvatarFacts::showPlansBilling); }

 private:
  // Reads one field of the avatar record, named by a pointer to member. T follows from the field:
  // an optional string for userName, an int32 for loginType. It returns a copy, so nothing refers
  // to the record once the lock is gone.
  template <class T>
  T fact(T osprey_controls::UserAvatarFacts::*member) {
    std::lock_guard lock(state().mutex);
    return state().avatar.*member;
  }
};

class SimFeedbackMgr : public NSObject, public IVLPTFeedbackMgr {
 public:
  void showWindow(const NSObject*) override { record("showWindow"); }
};

class SimPresenceMgr : public NSObject, public IVLPresenceMgr {
 public:
  bool isSDKScreenLocked() override {
    std::lock_guard lock(state().mutex);
    return state().sdkScreenLocked;
  }
  // The flag and its record change under one lock, so a reader of the call list who sees
  // "notifyIMSDKLockScreenState NO" finds the matching flag unless it was set again since. Unlike
  // this call, setSDKScreenLocked leaves no record.
  void notifyIMSDKLockScreenState(bool locked) override {
    std::lock_guard lock(state().mutex);
    state().sdkScreenLocked = locked;
    vl_recordBounded(state().calls, std::string("notifyIMSDKLockScreenState ") + (locked ? "YES" : "NO"));
  }
};

class SimMainWindow : public NSObject, public VQMainWindowProtocol {
 public:
  // The coordinator is built on the first request and kept, so later callers share the same
  // toasts. The title is set on each request, which also restores it if it was changed in between.
  std::shared_ptr<PVLToastCoordinator> toastCoordinator() override {
    window_->setTitle("Main window");
    if (!coordinator_) coordinator_ = std::make_shared<PVLToastCoordinator>(window_);
    return coordinator_;
  }
  std::shared_ptr<NSWindow> window() override {
    window_->setTitle("Main window");
    return window_;
  }
  void toggleCompress(const NSObject*) override { record("toggleCompress"); }

 private:
  std::shared_ptr<VLPlainWindow> window_ =
      VLPlainWindow::initWithContentRect({{0, 0}, {1000, 700}}, true, true, true, true);
  std::shared_ptr<PVLToastCoordinator> coordinator_;
};

std::shared_ptr<SimMainWindow> mainWindow() { return VLKitShared<SimMainWindow>(); }

class SimMainRouter : public NSObject, public IVLPTRouterCenter {
 protected:
  // The caller casts the void pointer straight back to the protocol it asked for, so the pointer
  // must hold the address of that protocol's base. Each manager also derives from NSObject, and
  // the two bases can lie at different addresses; converting to the protocol type first picks the
  // right one. Managers are created on first lookup with the mutex held, so their constructors
  // must not take it.
  std::shared_ptr<void> singletonForType(std::type_index protocol) override {
    std::lock_guard lock(state().mutex);
    if (protocol == typeid(IVLMiniTabsMgr) && state().miniPresent)
      return std::static_pointer_cast<void>(std::shared_ptr<IVLMiniTabsMgr>(VLKitShared<SimMiniTabsMgr>()));
    if (protocol == typeid(IVLMainTabsMgr) && state().mainPresent)
      return std::static_pointer_cast<void>(std::shared_ptr<IVLMainTabsMgr>(VLKitShared<SimMainTabsMgr>()));
    if (protocol == typeid(VQMainWindowProtocol) && state().mainWindowPresent)
      return std::static_pointer_cast<void>(std::shared_ptr<VQMainWindowProtocol>(mainWindow()));
    if (protocol == typeid(IVLPresenceMgr) && state().presencePresent)
      return std::static_pointer_cast<void>(std::shared_ptr<IVLPresenceMgr>(VLKitShared<SimPresenceMgr>()));
    if (protocol == typeid(IVLPTUserAvatarMgr) && state().avatarPresent)
      return std::static_pointer_cast<void>(std::shared_ptr<IVLPTUserAvatarMgr>(VLKitShared<SimUserAvatarMgr>()));
    if (protocol == typeid(IVLPTFeedbackMgr) && state().feedbackPresent)
      return std::static_pointer_cast<void>(std::shared_ptr<IVLPTFeedbackMgr>(VLKitShared<SimFeedbackMgr>()));
    // These two have no presence switch and come already typed as their protocol. Fetching them
    // takes the coach marks' own mutex inside this one; code holding that mutex must therefore not
    // ask for this one.
    if (protocol == typeid(VLCoachMarkProtocol)) return osprey_controls::simulatedCoachMarkService();
    if (protocol == typeid(IVLHomeTab)) return osprey_controls::simulatedHomeTab();
    return nullptr;
  }
};
}  // namespace

namespace osprey_controls {
// Goes to the window directly, so it works without an installed router and with
// setMainWindowPresent(false).
std::shared_ptr<PVLToastCoordinator> mainWindowToastCoordinator() { return mainWindow()->toastCoordinator(); }
// Like the other presence switches, this affects later lookups only; a pointer already handed out
// keeps working.
void setMainWindowPresent(bool present) {
  std::lock_guard lock(state().mutex);
  state().mainWindowPresent = present;
}
// The router object has no state of its own, so answers set before it is installed, or between two
// installs, still apply.
void installMainRouter(bool present) {
  auto& router = VLRouterCenter::shared();
  if (present)
    router.registerSingletonForProtocol<IVLPTRouterCenter>(std::make_shared<SimMainRouter>());
  else
    router.removeSingletonForProtocol<IVLPTRouterCenter>();
}
void setMiniTabsMgrPresent(bool present) {
  std::lock_guard lock(state().mutex);
  state().miniPresent = present;
}
void setMainTabsMgrPresent(bool present) {
  std::lock_guard lock(state().mutex);
  state().mainPresent = present;
}
void setCurrentTabID(const std::string& tabID) {
  std::lock_guard lock(state().mutex);
  state().currentTab = tabID;
}
int resetTabItemsOrderCount() {
  std::lock_guard lock(state().mutex);
  return state().resets;
}
// An empty identifier is still an answer: the type then yields an empty string, not none.
void setMgrIdentifier(int type, const std::string& identifier) {
  std::lock_guard lock(state().mutex);
  state().identifiers[type] = identifier;
}
void setArrangedTabItems(const std::vector<VLMainTabItem>& items) {
  std::lock_guard lock(state().mutex);
  state().items = items;
}
void setPresenceMgrPresent(bool present) {
  std::lock_guard lock(state().mutex);
  state().presencePresent = present;
}
void setSDKScreenLocked(bool locked) {
  std::lock_guard lock(state().mutex);
  state().sdkScreenLocked = locked;
}
std::vector<std::string> mainApplicationCalls() {
  std::lock_guard lock(state().mutex);
  return state().calls;
}
// Refers to the live record, so a changed field shows in the next getter call. reset() assigns
// defaults into the same record, which keeps the reference usable.
UserAvatarFacts& userAvatarFacts() { return state().avatar; }
void setUserAvatarMgrPresent(bool present) {
  std::lock_guard lock(state().mutex);
  state().avatarPresent = present;
}
void setFeedbackMgrPresent(bool present) {
  std::lock_guard lock(state().mutex);
  state().feedbackPresent = present;
}
// Visibility is not counted: showing a tab twice and hiding it once leaves it hidden.
void setTabVisible(const std::string& tabID, bool visible) {
  std::lock_guard lock(state().mutex);
  if (visible)
    state().visibleTabs.insert(tabID);
  else
    state().visibleTabs.erase(tabID);
}
std::shared_ptr<NSWindow> mainWindowForTesting() { return mainWindow()->window(); }
// Toasts and coach marks go first, before the mutex is taken, so their code never runs under it.
// Clearing the call list afterwards also drops whatever was recorded up to then. The window and
// its coordinator are kept, whereas the coach-mark service and home tab are replaced, so tests
// must fetch those two again.
void reset() {
  mainWindow()->toastCoordinator()->removeAllToasts();
  resetCoachMarks();
  std::lock_guard lock(state().mutex);
  auto& s = state();
  s.miniPresent = s.mainPresent = s.mainWindowPresent = s.presencePresent = true;
  s.sdkScreenLocked = false;
  s.calls.clear();
  s.currentTab.clear();
  s.resets = 0;
  s.identifiers.clear();
  s.items.clear();
  // Back to the struct's own defaults, not to zeros: loginType is 100 again and imEnable true.
  s.avatar = {};
  s.avatarPresent = s.feedbackPresent = true;
  s.visibleTabs.clear();
}
}  // namespace osprey_controls
