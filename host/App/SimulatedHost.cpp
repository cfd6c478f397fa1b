/*
 * Builds the pretend host application and puts its parts into the router, where the code under
 * test looks them up by protocol. Most parts live in one shared Host; calls made to the meeting
 * window's managers and the apps platform go to a separate list with its own mutex. Installing
 * registers the current objects, while a reset swaps in a new Host without registering it.
 * Controls then read back what was recorded, change the facts the parts answer with, or post
 * events as the host would.
 */
#include "App/SimulatedHost.h"
#include "App/VLBuddyProfileCardProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "App/VLSidebarLeftTabProtcol.h"
#include "App/VLTranslationManagerProtocol.h"

#include "App/IVLMTRouterCenter.h"
#include "App/VLDeviceHelperProtocol.h"
#include "App/VLMTForceUpdateTargets.h"
#include "App/VLMTSettingProtocol.h"
#include "App/VLVappConfProtocol.h"
#include "App/VappHostControls.h"

#include <atomic>
#include "App/PhoneHostControls.h"

#include "App/AccountHostControls.h"
#include "App/AudioHostControls.h"
#include "App/IVLPTUIMgr.h"
#include "App/NotificationHostControls.h"
#include "App/PTAppControls.h"
#include "App/ProfileMenuHostControls.h"
#include "Foundation/RecordLimit.h"
#include "Foundation/VLKitShared.h"
#include "Starling/VLRouterCenter.h"

// Nothing is merged: a delegate registered twice for an item is kept twice and hears each click
// twice. The weak pointer leaves the delegate's lifetime to its owner.
void RecordingMainMenuMgr::registerDelegate(const std::weak_ptr<VQMainMenuItemDelegate>& delegate,
                                            unsigned long systemMenuItem) {
  std::lock_guard lock(mutex_);
  registrations_.push_back({delegate, systemMenuItem});
}

std::vector<RecordingMainMenuMgr::Registration> RecordingMainMenuMgr::registrations() {
  std::lock_guard lock(mutex_);
  return registrations_;
}

// The first delegate still alive for the item decides, even if its answer is no; expired ones are
// passed over. The loop runs on a copy, so the mutex is free during the call and a delegate may
// register from inside it.
bool RecordingMainMenuMgr::validate(unsigned long item, NSMenuItem* menuItem) {
  for (auto& r : registrations())
    if (r.item == item)
      if (auto d = r.delegate.lock()) return d->isValidForMenuItem(item, menuItem);
  return false;
}

// Unlike validate, this reaches every living delegate registered for the item, in order of
// registration.
void RecordingMainMenuMgr::click(unsigned long item, NSMenuItem* menuItem) {
  for (auto& r : registrations())
    if (r.item == item)
      if (auto d = r.delegate.lock()) d->menuItemClicked(item, menuItem);
}

void RecordingEventTracker::trackSettingInteractionOfCategory(std::int32_t category, std::int32_t subcategory,
                                                              std::int32_t settingName, std::int32_t settingType,
                                                              const nlohmann::json& oldValue,
                                                              const nlohmann::json& newValue,
                                                              const nlohmann::json& context) {
  // Built field by field: the initializer-list form copies every part again.
  nlohmann::json event(nlohmann::json::value_t::object);
  // Works directly on the object's own map. get_ref throws if the value is of another type, which
  // is why the event is created as an object first.
  auto& fields = event.get_ref<nlohmann::json::object_t&>();
  fields.emplace("method", "trackSettingInteractionOfCategory");
  fields.emplace("category", category);
  fields.emplace("subcategory", subcategory);
  fields.emplace("settingName", settingName);
  fields.emplace("settingType", settingType);
  fields.emplace("oldValue", oldValue);
  fields.emplace("newValue", newValue);
  fields.emplace("context", context);
  // Taken only now, so copying the JSON values above does not keep other threads waiting.
  std::lock_guard lock(mutex_);
  vl_recordBounded(events_, std::move(event));
}

void RecordingEventTracker::trackSettingInteractionWithSource(std::int32_t source, std::int32_t feature,
                                                              std::int32_t location, std::int32_t name,
                                                              const nlohmann::json& context) {
  nlohmann::json event(nlohmann::json::value_t::object);
  auto& fields = event.get_ref<nlohmann::json::object_t&>();
  fields.emplace("method", "trackSettingInteractionWithSource");
  fields.emplace("source", source);
  fields.emplace("feature", feature);
  fields.emplace("location", location);
  fields.emplace("name", name);
  fields.emplace("context", context);
  std::lock_guard lock(mutex_);
  vl_recordBounded(events_, std::move(event));
}

void RecordingEventTracker::trackChatEventWithNameV2(std::int32_t name, std::int32_t featureName,
                                                     std::int32_t subFeature, std::int32_t source,
                                                     std::int32_t location, std::int32_t eventType,
                                                     const nlohmann::json& jid, const nlohmann::json& context) {
  std::lock_guard lock(mutex_);
  // The six numbers share one array, told apart by position: "fields"[0] is name, [3] is source
  // and [5] is eventType. The outer list becomes an object because each entry is a pair that
  // starts with a string.
  vl_recordBounded(events_, nlohmann::json{{"method", "trackChatEventWithNameV2"},
                                           {"fields", {name, featureName, subFeature, source, location, eventType}},
                                           {"jid", jid},
                                           {"context", context}});
}

std::vector<nlohmann::json> RecordingEventTracker::events() {
  std::lock_guard lock(mutex_);
  return events_;
}

// The conference's apps interface (SimulatedVappHelper.cpp); null while the facts say none.
class IVappConfAPI;
IVappConfAPI* SimulatedVappConfAPIInstance();

namespace {
std::mutex gMeetingHostMutex;
// Created on first use and deliberately not destroyed, so a call recorded while the program is
// shutting down still finds a valid list.
VLRecord<std::string>& meetingHostRecord() {
  static auto* calls = new VLRecord<std::string>();
  return *calls;
}
void recordMeetingHostCall(std::string call) {
  std::lock_guard lock(gMeetingHostMutex);
  vl_recordBounded(meetingHostRecord(), std::move(call));
}

class RecordingMTVideoMgr : public IVLMTVideoMgr {
 public:
  // The spelling differs from onMyVideoDeviceRunStarted in the custom view manager. The recorded
  // text follows each method's own name, so the two can be told apart in the shared list.
  void onMyVideoDevideRunStarted(std::int32_t runType) override {
    recordMeetingHostCall("onMyVideoDevideRunStarted " + std::to_string(runType));
  }
  void setVideoPickColorEnabled(bool enabled) override {
    recordMeetingHostCall(std::string("setVideoPickColorEnabled ") + (enabled ? "1" : "0"));
  }
};
class RecordingMTCustomViewMgr : public IVLMTCustomViewMgr {
 public:
  void onMyVideoDeviceRunStarted(std::int64_t runType) override {
    recordMeetingHostCall("onMyVideoDeviceRunStarted " + std::to_string(runType));
  }
};
// Holds its own force-update targets, so targets registered with one instance are unknown to
// another.
class RecordingMTRouter : public NSObject, public IVLMTRouterCenter {
 public:
  std::shared_ptr<IVLMTVideoMgr> videoMgr() override { return video_; }
  std::shared_ptr<IVLMTCustomViewMgr> customViewMgr() override { return customView_; }
  void registerTartget(const std::shared_ptr<VLMTForceUpdateProtocol>& target) override { forceUpdate_.add(target); }
  void unregisterTartget(const VLMTForceUpdateProtocol* target) override { forceUpdate_.remove(target); }
  VLRouterPoster<VLMTForceUpdateProtocol> posterForForceUpdate() override { return forceUpdate_.poster(); }

 private:
  VLMTForceUpdateTargets forceUpdate_;
  std::shared_ptr<IVLMTVideoMgr> video_ = std::make_shared<RecordingMTVideoMgr>();
  std::shared_ptr<IVLMTCustomViewMgr> customView_ = std::make_shared<RecordingMTCustomViewMgr>();
};
class RecordingVappConf : public NSObject, public VLVappConfProtocol {
 public:
  void OnVirtualBackgroundSet(std::uint64_t result, const std::string& eventID) override {
    // With an empty eventID the text still ends in the space after the number.
    recordMeetingHostCall("OnVirtualBackgroundSet " + std::to_string(result) + " " + eventID);
  }
  // Read from the facts on each call, so a test can change the answer after the object is
  // registered.
  bool respondsToGetConfVappAPI() const override { return app_controls::vappAppIdFacts().confAnswersVappAPI; }
  IVappConfAPI* getConfVappAPI() override { return SimulatedVappConfAPIInstance(); }
};
}  // namespace

namespace app_controls {
namespace {
class SimMeetingWindowHooks : public NSObject, public VLMTSettingProtocol {
 public:
  bool isImmersiveDisableVB() override { return facts.immersiveDisableVB; }
  bool isVideoEnableAlphaMask() override { return facts.videoEnableAlphaMask; }
  bool isVideoCutout() override { return facts.videoCutout; }
  MeetingWindowFacts facts;
};

class SimDeviceHelper : public NSObject, public VLDeviceHelperProtocol {
 public:
  // Access is granted every time; only the number of checks is of interest. The counter is atomic,
  // so checks may come from several threads.
  bool checkVideoDeviceAuthorized() override {
    ++checks_;
    return true;
  }
  std::atomic<int> checks_{0};
};

class SimPTUIMgr : public NSObject, public IVLPTUIMgr {
 public:
  // window_ is declared further down but is already built here, because member initializers run
  // before the constructor body.
  SimPTUIMgr() { window_->makeKeyAndOrderFront(); }
  std::shared_ptr<NSWindow> responsibleWindow() override { return window_; }
  void showFontDownloadSucceedToast() override { ++fontToasts_; }
  bool isChatUILoaded() override { return ptAppFacts().chatUILoaded; }
  std::atomic<int> fontToasts_{0};
  std::shared_ptr<VLPlainWindow> window_ =
      VLPlainWindow::initWithContentRect({{0, 0}, {1000, 700}}, true, true, true, true);
};

// The parts that a reset replaces together. They are shared pointers, so anyone still holding an
// old part keeps it alive. Building a Host also creates a window and brings it to the front.
struct Host {
  std::shared_ptr<RecordingMainMenuMgr> menu = std::make_shared<RecordingMainMenuMgr>();
  std::shared_ptr<RecordingEventTracker> tracker = std::make_shared<RecordingEventTracker>();
  std::shared_ptr<VeltSDKMemoryStore> sdkMemory = std::make_shared<VeltSDKMemoryStore>();
  std::shared_ptr<VLIMRouterCenterProtocol> imRouter = std::make_shared<VLIMRouterCenterProtocol>();
  std::shared_ptr<SimPTUIMgr> uiMgr = std::make_shared<SimPTUIMgr>();
  std::shared_ptr<SimulatedSidebarLeftTab> sidebar = std::make_shared<SimulatedSidebarLeftTab>();
  std::shared_ptr<SimulatedChatUI> chatUI = std::make_shared<SimulatedChatUI>();
  std::shared_ptr<SimulatedTranslationManager> translation = std::make_shared<SimulatedTranslationManager>();
  std::shared_ptr<SimulatedBuddyProfileCard> profileCard = std::make_shared<SimulatedBuddyProfileCard>();
  std::shared_ptr<SimMeetingWindowHooks> meetingWindow = std::make_shared<SimMeetingWindowHooks>();
  std::shared_ptr<SimDeviceHelper> deviceHelper = std::make_shared<SimDeviceHelper>();
};
Host& host() { return *VLKitShared<Host>(); }
}  // namespace

// Registers the objects that Host holds at this moment. The meeting window's router and hooks and
// the apps platform are left out, so code meets a host without them until their own install
// functions are called.
void installSimulatedHost() {
  auto& router = VLRouterCenter::shared();
  router.registerSingletonForProtocol<IVQMainMenuMgr>(host().menu);
  router.registerSingletonForProtocol<IVeltSDKMemoryHelper>(host().sdkMemory);
  router.registerClassForProtocol<VLCEventTrackerProtocol>(host().tracker);
  setIMRouterInstalled(true);
  router.registerSingletonForProtocol<IVLPTUIMgr>(host().uiMgr);
  router.registerSingletonForProtocol<VLSidebarLeftTabProtcol>(host().sidebar);
  router.registerSingletonForProtocol<VLChatUIInterfaceProtocol>(host().chatUI);
  router.registerSingletonForProtocol<VLTranslationManagerProtocol>(host().translation);
  router.registerSingletonForProtocol<VLBuddyProfileCardProtocol>(host().profileCard);
  router.registerClassForProtocol<VLDeviceHelperProtocol>(host().deviceHelper);
  installSimulatedPTApp();
  installSimulatedAudioHost();
  installSimulatedNotificationHost();
  installSimulatedAccountHost();
  installSimulatedProfileMenuHost();
}

void resetSimulatedHost() {
  // The router was given the earlier objects, while mainMenu(), tracker() and the other accessors
  // now answer the new ones. Call installSimulatedHost again to make both sides agree.
  host() = Host();
  resetVappWebViews();
  {
    // The meeting calls are kept outside Host, so replacing it does not empty them.
    std::lock_guard lock(gMeetingHostMutex);
    meetingHostRecord().clear();
  }
  resetSimulatedPTApp();
  resetNotificationHost();
  resetPhoneHost();
  resetAccountHost();
  resetProfileMenuHost();
}

std::shared_ptr<VLIMRouterCenterProtocol> imRouter() { return host().imRouter; }
std::shared_ptr<VLPlainWindow> responsibleWindow() { return host().uiMgr->window_; }
int fontDownloadToastCount() { return host().uiMgr->fontToasts_; }

// Hands the router the current Host's object, so state set through imRouter() survives being taken
// out and put back, as long as no reset comes between.
void setIMRouterInstalled(bool installed) {
  auto& router = VLRouterCenter::shared();
  if (installed)
    router.registerSingletonForProtocol<VLIMRouterCenterProtocol>(host().imRouter);
  else
    router.removeSingletonForProtocol<VLIMRouterCenterProtocol>();
}

std::shared_ptr<RecordingMainMenuMgr> mainMenu() { return host().menu; }
std::shared_ptr<RecordingEventTracker> tracker() { return host().tracker; }
std::shared_ptr<SimulatedSidebarLeftTab> sidebarLeftTab() { return host().sidebar; }
std::shared_ptr<SimulatedChatUI> chatUI() { return host().chatUI; }
std::shared_ptr<SimulatedTranslationManager> translationManager() { return host().translation; }
std::shared_ptr<SimulatedBuddyProfileCard> buddyProfileCard() { return host().profileCard; }
// Each call registers a new router with no targets; those registered with the previous one have to
// register again.
void installMeetingWindowRouter() {
  VLRouterCenter::shared().registerSingletonForProtocol<IVLMTRouterCenter>(std::make_shared<RecordingMTRouter>());
}
std::size_t postForceUpdateVideo(std::uint64_t flags) {
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  if (!router) return 0;
  // The same poster sends and counts, so the answer is about the targets this post was meant for.
  auto poster = router->posterForForceUpdate();
  poster.post([&](VLMTForceUpdateProtocol& target) { target.forceUpdateVideo(flags, nullptr); });
  return poster.count();
}
void installVappConf() {
  VLRouterCenter::shared().registerSingletonForProtocol<VLVappConfProtocol>(std::make_shared<RecordingVappConf>());
}
// All recorders write to one list, so the order of calls across the video manager, the custom view
// manager and the apps platform can be checked.
std::vector<std::string> meetingHostCalls() {
  std::lock_guard lock(gMeetingHostMutex);
  return meetingHostRecord();
}
std::shared_ptr<VeltSDKMemoryStore> sdkMemory() { return host().sdkMemory; }

// Registers the object behind meetingWindowFacts(), so facts set before this call already apply.
void installMeetingWindowHooks() {
  VLRouterCenter::shared().registerSingletonForProtocol<VLMTSettingProtocol>(host().meetingWindow);
}
// Refers into the current Host. Fetch it again after resetSimulatedHost, which replaces the object
// it belongs to.
MeetingWindowFacts& meetingWindowFacts() { return host().meetingWindow->facts; }
// Starts again from 0 after a reset, since the helper is replaced with the Host.
int videoAuthorizationChecks() { return host().deviceHelper->checks_; }

// One notification, with no sender object, is built and shown to all targets that the main router
// has for VLAppProtocol.
void postApplicationWillTerminate() {
  NSNotification note{"NSApplicationWillTerminateNotification", nullptr, {}};
  VLRouterCenter::shared().posterForProtocol<VLAppProtocol>().post(
      [&](VLAppProtocol& target) { target.applicationWillTerminate(note); });
}
}  // namespace app_controls
