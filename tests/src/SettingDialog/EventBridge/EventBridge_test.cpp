/*
 * Sends settings events through the engine simulation and follows them to the item controller or
 * settings tab that answers their id. Controllers, tabs and page listeners write to one shared
 * log, so a single comparison checks both who was called and in what order. Some tests start only
 * the event manager with initHandle; others look up the settings manager in the router, which also
 * installs the handler and the built-in controllers. Later tests cover copying to the pasteboard,
 * the list of app versions and deliveries from another thread, which need the main run loop to run
 * before results appear.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "AppKit/NSPasteboard.h"
#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/Controls.h"
#include "Curlew/VUIClientMgr.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLSTPTHelper.h"
#include "Merlin/VQBundleHelper.h"
#include "Osprey/Controls.h"
#include "Osprey/VLTabsRegisterCenter.h"
#include "Plover/CStringT.h"
#include "Plover/Controls.h"
#include "Plover/WebAppListStore.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"
#include "SettingDialog/EventBridge/VLVUISettingProtocol.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "SettingDialog/SettingItemProtocol/Meeting/VLSettingMeetingController.h"
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"
#include "SettingDialog/SettingItemProtocol/Statistic/VLStatisticSettingController.h"
#include "Starling/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"

namespace {
using Log = std::vector<std::string>;

// Answers for whatever type it is given and only notes the calls. Meeting and ordinary events get
// different words, so the log shows which entry point was chosen.
class RecordingController : public VLSettingItemController {
 public:
  RecordingController(VLSettingItemType type, Log& log) : type_(type), log_(log) {}
  VLSettingItemType type() const override { return type_; }
  void onSettingUIEvent(VUIClientSettingEventParam* p) override { note("event", p); }
  void onSettingUIEventFromMeeting(VUIClientSettingEventParam* p) override { note("meeting", p); }
  void vlViewWillAppear() override { log_.push_back("appear"); }
  void vlViewWillDisappear() override { log_.push_back("disappear"); }
  void initModule() override { log_.push_back("initModule"); }
  void unInitModele() override { log_.push_back("unInitModele"); }

 private:
  void note(const char* what, VUIClientSettingEventParam* p) {
    log_.push_back("controller " + std::to_string(type_) + " " + what + " " + std::to_string(p->eventId));
  }
  VLSettingItemType type_;
  Log& log_;
};

// The router finds a tab by its protocol, so the protocol is a template parameter and each one
// yields its own tab type. A tab logs a name in place of a type number, as in "tab chat 200".
template <class Protocol>
class RecordingTab : public VLSettingBaseTab, public Protocol {
 public:
  RecordingTab(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void onSettingUIEvent(VUIClientSettingEventParam* p) override {
    log_.push_back("tab " + name_ + " " + std::to_string(p->eventId));
  }

 private:
  std::string name_;
  Log& log_;
};
class RecordingMeetingTab : public RecordingTab<IVLSettingMeetingTab> {
 public:
  using RecordingTab::RecordingTab;
  void registerTab() override {}
  void updateVeltAppsWithDatas(const nlohmann::json&) override {}
  void showUnmuteAudioPrivacyView() override {}
  void allowUnmuteAudioListChange() override {}
};
class RecordingGeneralTab : public RecordingTab<IVLSettingGeneralTab> {
 public:
  using RecordingTab::RecordingTab;
  void registerTab() override {}
};
using RecordingChatTab = RecordingTab<IVLSettingChatTab>;

class Listener : public VLVUISettingProtocol {
 public:
  explicit Listener(Log& log) : log_(log) {}
  void ptSettingItemViewWillAppear(std::int32_t t) override { log_.push_back("post appear " + std::to_string(t)); }
  void ptSettingItemViewWillDisappear(std::int32_t t) override {
    log_.push_back("post disappear " + std::to_string(t));
  }
  void mtSettingPageEnter(std::int32_t m) override { log_.push_back("post enter " + std::to_string(m)); }
  void mtSettingPageLeave(std::int32_t m) override { log_.push_back("post leave " + std::to_string(m)); }

 private:
  Log& log_;
};

VUIClientSettingEventParam event(std::uint32_t id, vui::any a1 = {}, vui::any a2 = {}) { return {id, a1, a2}; }

// Needs a handler installed in the engine, which initHandle or the first look-up of the settings
// manager does. The parameter dies when this returns, so a delivery that is finished later must
// work on a copy.
bool deliver(std::uint32_t id, vui::any a1 = {}, vui::any a2 = {}) {
  auto p = event(id, std::move(a1), std::move(a2));
  return curlew_controls::deliverEvent(p);
}

std::optional<std::string> pasteboardText() {
  return NSPasteboard::generalPasteboard().stringForType(NSPasteboardTypeString);
}

// Declaring the types clears the old contents and has to come before the string is set.
void putOnPasteboard(const std::string& text) {
  auto& pasteboard = NSPasteboard::generalPasteboard();
  pasteboard.declareTypes({NSPasteboardTypeString}, nullptr);
  pasteboard.setString(text, NSPasteboardTypeString);
}

class EventBridgeTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // Meeting events also reach the Meetings tab; a recording one keeps the
    // real tab from building the item-controller manager.
    VLRouterCenter::shared().registerSingletonForProtocol<IVLSettingMeetingTab>(meetingTab);
  }
  // The event manager alone, with a recording controller for every type but 1 and 6.
  void registerAllControllers() {
    auto mgr = VLSettingEventHandleMgr::shared();
    mgr->initHandle();
    for (VLSettingItemType type : {0, 2, 3, 4, 5, 7, 8, 9, 10})
      mgr->registerController(std::make_shared<RecordingController>(type, log));
  }

  // Declared before meetingTab, whose initialiser binds a reference to it.
  Log log;
  std::shared_ptr<RecordingMeetingTab> meetingTab = std::make_shared<RecordingMeetingTab>("meeting", log);
};
}  // namespace

// The pairs sit at or near the ends of each id range: 27 and 50 go to type 4, 53 and 74 to type 2.
// Type 7 also answers 249, well apart from 77 and 138.
TEST_F(EventBridgeTest, IdRangesReachTheControllerOfTheirType) {
  registerAllControllers();
  struct Case {
    std::uint32_t id;
    int itemType;
  };
  const Case cases[] = {{2, 0},   {4, 0},   {8, 0},   {24, 0},  {27, 4},   {50, 4},   {53, 2},
                        {74, 2},  {77, 7},  {138, 7}, {249, 7}, {141, 10}, {146, 10}, {149, 9},
                        {175, 9}, {178, 5}, {180, 5}, {187, 8}, {214, 8},  {217, 3},  {241, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    log.clear();
    ASSERT_TRUE(deliver(c.id));
    Log expected{"controller " + std::to_string(c.itemType) + " event " + std::to_string(c.id)};
    if (c.itemType == 4) expected.push_back("tab meeting " + std::to_string(c.id));
    EXPECT_EQ(log, expected);
  }
  log.clear();
  // Ids in the gaps, such as 25 and 26 between 24 and 27, and ids beyond the last range must reach
  // nobody.
  for (std::uint32_t id : {1u,   25u,  26u,  51u,  52u,  75u,  76u,  139u, 140u, 147u, 148u,  176u,       177u,
                           181u, 184u, 186u, 215u, 216u, 242u, 243u, 247u, 248u, 250u, 1000u, 0xFFFFFFFFu})
    deliver(id);
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(EventBridgeTest, MeetingFlagComesFromTheFirstArgumentForAudioAndTheSecondForRecording) {
  registerAllControllers();
  // Audio events look at the first argument. Only a true boolean counts: a text there, or true in
  // the second place, leaves it an ordinary event.
  deliver(60, true);
  deliver(60, "a text");
  deliver(60, false, true);
  // Recording events look at the second argument, so false with true goes to the meeting entry and
  // true with "yes" does not.
  deliver(179, false, true);
  deliver(179, true, "yes");
  EXPECT_EQ(log, (Log{"controller 2 meeting 60", "controller 2 event 60", "controller 2 event 60",
                      "controller 5 meeting 179", "controller 5 event 179"}));
}

// The id is turned into a type first, and the tab is the fallback when no controller holds that
// type: 200 is type 8 and falls to chat, 10 is type 0 and falls to general.
TEST_F(EventBridgeTest, WithoutControllerTheTabOfTheTypeGetsTheEvent) {
  auto mgr = VLSettingEventHandleMgr::shared();
  mgr->initHandle();
  deliver(200);  // chat, and no chat tab registered by the host: nothing
  EXPECT_TRUE(log.empty());

  auto& router = VLRouterCenter::shared();
  router.registerSingletonForProtocol<IVLSettingChatTab>(std::make_shared<RecordingChatTab>("chat", log));
  router.registerSingletonForProtocol<IVLSettingGeneralTab>(std::make_shared<RecordingGeneralTab>("general", log));
  deliver(200);
  deliver(10);
  deliver(30);  // meeting: no controller, so the tab once
  EXPECT_EQ(log, (Log{"tab chat 200", "tab general 10", "tab meeting 30"}));

  // A controller that answers type 4 is followed by the Meetings tab.
  log.clear();
  mgr->registerController(std::make_shared<RecordingController>(4, log));
  deliver(30);
  EXPECT_EQ(log, (Log{"controller 4 event 30", "tab meeting 30"}));
}

// Type 11 is outside the known types. The event manager files it under 0, while the settings
// manager keeps 11 in its key, so one registration ends up under two different numbers.
TEST_F(EventBridgeTest, RegistrationKeysClampOnlyInTheEventManager) {
  auto& router = VLRouterCenter::shared();
  auto mgr = std::dynamic_pointer_cast<VLVUISettingMgr>(router.singletonForProtocol<IVLVUISettingMgr>());
  ASSERT_TRUE(mgr);
  auto events = VLSettingEventHandleMgr::shared();
  auto odd = std::make_shared<RecordingController>(11, log);
  mgr->registerController(odd);
  EXPECT_EQ(events->controllerForKey("VUISettingEventHandle_0"), odd);
  EXPECT_EQ(events->controllerForKey("VUISettingEventHandle_11"), nullptr);
  EXPECT_EQ(mgr->controllerForKey("VUISettingMgr_11"), odd);
  EXPECT_EQ(mgr->controllerForKey("VUISettingMgr_0"), nullptr);
  // Events of the general range now reach it; the key of an event is not clamped.
  deliver(3);
  EXPECT_EQ(log, (Log{"controller 11 event 3"}));
  // Removal has to clamp in the same way as registration, or the entry under 0 would stay behind.
  mgr->unregisterController(odd);
  EXPECT_EQ(events->controllerForKey("VUISettingEventHandle_0"), nullptr);
  EXPECT_EQ(mgr->controllerForKey("VUISettingMgr_11"), nullptr);
  mgr->unregisterController(nullptr);
}

TEST_F(EventBridgeTest, FirstLookUpInstallsTheHandlerAndTheSixControllersAndReleaseUninstalls) {
  starling_controls::setLanguageIdentifier(7);
  auto& engine = curlew_controls::engine();
  auto events = VLSettingEventHandleMgr::shared();
  auto& router = VLRouterCenter::shared();
  auto mgr = std::dynamic_pointer_cast<VLVUISettingMgr>(router.singletonForProtocol<IVLVUISettingMgr>());
  ASSERT_TRUE(mgr);
  EXPECT_EQ(engine.installedHandler(), &events->handler());
  EXPECT_EQ(engine.languages(), (std::vector<std::int32_t>{3082}));
  EXPECT_EQ(events->controllerCount(), 6u);
  // Each of the six must be one object, filed in both maps under different key prefixes.
  for (VLSettingItemType type : {2, 4, 5, 6, 9, 10}) {
    SCOPED_TRACE(type);
    auto key = std::to_string(type);
    ASSERT_TRUE(mgr->controllerForKey("VUISettingMgr_" + key));
    EXPECT_EQ(mgr->controllerForKey("VUISettingMgr_" + key), events->controllerForKey("VUISettingEventHandle_" + key));
  }
  EXPECT_EQ(mgr->itemSettingControllerFromTabID(VLSettingTabIDMeeting), mgr->meetingController());
  EXPECT_EQ(mgr->itemSettingControllerFromVUIType(2), mgr->audioController());
  EXPECT_EQ(mgr->itemSettingControllerFromMeetingType(6), mgr->statisticController());
  // Rooms and My Account map to general, which nobody registered.
  EXPECT_EQ(mgr->itemSettingControllerFromTabID(VLSettingTabIDRooms), nullptr);
  EXPECT_EQ(mgr->itemSettingControllerFromTabID(VLSettingTabIDAccount), nullptr);

  // The local reference goes first, so that the router holds the last one and removing it ends the
  // manager, which uninstalls the handler and empties the event manager.
  mgr.reset();
  router.removeSingletonForProtocol<IVLVUISettingMgr>();
  EXPECT_EQ(engine.installedHandler(), nullptr);
  EXPECT_EQ(engine.handlerCalls(), (std::vector<bool>{true, false}));
  EXPECT_EQ(events->controllerCount(), 0u);
  EXPECT_TRUE(env.logContains("0x"));
}

TEST_F(EventBridgeTest, AnotherRunOfTheFactoryAnswersTheLiveManager) {
  auto& engine = curlew_controls::engine();
  auto events = VLSettingEventHandleMgr::shared();
  auto mgr = VLRouterCenter::shared().singletonForProtocol<IVLVUISettingMgr>();
  ASSERT_TRUE(mgr);
  // Two first look-ups at once both run the router's factory; the router
  // keeps one and drops the other, which must not tear the live one down.
  auto again = VLVUISettingMgr::shared();
  EXPECT_EQ(std::shared_ptr<IVLVUISettingMgr>(again), mgr);
  again.reset();
  EXPECT_EQ(engine.installedHandler(), &events->handler());
  // A single true: the second run neither installed the handler again nor, when its pointer was
  // dropped, removed it.
  EXPECT_EQ(engine.handlerCalls(), (std::vector<bool>{true}));
  EXPECT_EQ(events->controllerCount(), 6u);
}

TEST_F(EventBridgeTest, WithoutEngineOnlyTheBackReferenceIsSet) {
  // The engine is missing while initHandle runs and comes back before the checks, which show that
  // nothing was installed or set at that time or made up for afterwards.
  curlew_controls::setEngineLoaded(false);
  auto events = VLSettingEventHandleMgr::shared();
  events->initHandle();
  events->registerController(std::make_shared<RecordingController>(9, log));
  curlew_controls::setEngineLoaded(true);
  EXPECT_TRUE(curlew_controls::engine().handlerCalls().empty());
  EXPECT_TRUE(curlew_controls::engine().languages().empty());
  auto p = event(150);
  events->handler().OnSettingUIEvent(p);
  EXPECT_EQ(log, (Log{"controller 9 event 150"}));
}

TEST_F(EventBridgeTest, MappingTablesAndLanguageIds) {
  const std::pair<VLSettingTabID, VLSettingItemType> byTab[] = {{3, 1},   {4, 2}, {5, 3},  {6, 4},  {7, 5},
                                                                {8, 6},   {9, 7}, {10, 8}, {11, 9}, {12, 0},
                                                                {13, 10}, {1, 0}, {2, 0},  {14, 0}, {-1, 0}};
  for (auto [tab, type] : byTab) EXPECT_EQ(VLVUISettingMgr::controllerTypeFromTabID(tab), type) << tab;
  // These tab types are a separate numbering from the tab ids above: 9 gives type 8 here and type
  // 7 there, so the two must not be mixed.
  const std::pair<std::int32_t, VLSettingItemType> byTabType[] = {{1, 1},  {2, 2},   {3, 3}, {4, 4}, {5, 5},
                                                                  {6, 6},  {7, 7},   {8, 0}, {9, 8}, {10, 0},
                                                                  {11, 9}, {12, 10}, {0, 0}, {13, 0}};
  for (auto [t, type] : byTabType) EXPECT_EQ(VLVUISettingMgr::controllerTypeFromSettingTabType(t), type) << t;
  // Several meeting pages share a controller: 9 to 13 all give type 4, and 1 and 3 both give type
  // 1.
  const std::pair<std::int32_t, VLSettingItemType> byMeeting[] = {{0, 0},  {1, 1},  {2, 2},  {3, 1},  {4, 5},
                                                                  {5, 6},  {6, 10}, {7, 9},  {8, 0},  {9, 4},
                                                                  {10, 4}, {11, 4}, {12, 4}, {13, 4}, {14, 0}};
  for (auto [m, type] : byMeeting) EXPECT_EQ(VLVUISettingMgr::controllerTypeFromMeetingType(m), type) << m;

  // Indexed by the language number, so 7 gives 3082. The ends, 0 and 18, have no Windows language
  // id and give 0, and both functions must agree throughout.
  const std::int32_t lcid[] = {0,    1033, 2052, 3076, 1040, 1036, 1031, 3082, 1041, 2070,
                               1049, 1042, 1066, 1045, 1055, 1057, 1043, 1053, 0};
  for (int language = 0; language <= 18; ++language) {
    starling_controls::setLanguageIdentifier(language);
    EXPECT_EQ(VLSettingEventHandleMgr::getVUILanguageID(), lcid[language]) << language;
    EXPECT_EQ(VLSTPTHelper::VUILanguageID(), lcid[language]) << language;
  }
}

TEST_F(EventBridgeTest, PageRelaysTellListenersAndTheController) {
  auto mgr =
      std::dynamic_pointer_cast<VLVUISettingMgr>(VLRouterCenter::shared().singletonForProtocol<IVLVUISettingMgr>());
  auto meeting = std::make_shared<RecordingController>(4, log);
  mgr->registerController(meeting);  // replaces the built-in meeting controller, in both maps
  EXPECT_EQ(VLSettingEventHandleMgr::shared()->controllerForKey("VUISettingEventHandle_4"), meeting);
  auto listener = std::make_shared<Listener>(log);
  VLRouterCenter::shared().registerTartget<VLVUISettingProtocol>(listener);

  // Set to 1 beforehand so that the reset to 0 by itemViewWillAppear can be seen; entering a
  // meeting page below sets it to 1 again.
  meeting->setBussinessType(1);
  mgr->itemViewWillAppear(4);
  EXPECT_EQ(meeting->bussinessType(), 0u);
  mgr->itemViewWillDisappear(4);
  mgr->onSettingPageEnter(10);
  EXPECT_EQ(meeting->bussinessType(), 1u);
  EXPECT_EQ(mgr->currentMeetingType(), 10);
  mgr->onSettingPageLeave(10);
  // Meeting type 3 maps to item type 1, which has no controller, so the listeners are not told and
  // the current meeting type stays as it was.
  mgr->onSettingPageEnter(3);  // video: no controller, nothing changes
  mgr->itemViewWillAppear(9);  // chat: none either
  EXPECT_EQ(mgr->currentMeetingType(), 10);
  mgr->settingWillClose();
  // Listeners hear of a change before the controller does. Only the settings item calls bring
  // initModule and unInitModele; meeting pages do not. The last disappear has no post before it:
  // it comes from settingWillClose, while the current meeting type is still 10 although that page
  // was left.
  EXPECT_EQ(log, (Log{"post appear 4", "appear", "initModule", "post disappear 4", "disappear", "unInitModele",
                      "post enter 10", "appear", "post leave 10", "disappear", "disappear"}));
  EXPECT_TRUE(env.logContains("meetingType = 10"));
  EXPECT_TRUE(env.logContains("self.currentMeetingType = 10"));
}

TEST_F(EventBridgeTest, CopyEventsPutTheTextOnThePasteboardEvenBeforeInitHandle) {
  putOnPasteboard("old");
  auto& handler = VLSettingEventHandleMgr::shared()->handler();  // not started: no back-reference
  auto copy = [&](std::uint32_t id, vui::any text) {
    auto p = event(id, std::move(text));
    handler.OnSettingUIEvent(p);
  };
  // Ids 5, 0 and 6 all copy without needing the manager; a different text each time shows that
  // each one took effect.
  copy(5, Bsk::CStringT<char>("meeting id 123"));
  EXPECT_EQ(pasteboardText(), "meeting id 123");
  EXPECT_EQ(NSPasteboard::generalPasteboard().types(), (std::vector<NSPasteboardType>{NSPasteboardTypeString}));
  copy(0, Bsk::CStringT<char>("zero"));
  EXPECT_EQ(pasteboardText(), "zero");
  copy(6, Bsk::CStringT<char>("six"));
  EXPECT_EQ(pasteboardText(), "six");
  // Nothing to copy: empty, another type, not UTF-8.
  copy(5, Bsk::CStringT<char>(""));
  copy(5, std::string("a std::string"));
  // The byte C3 opens a two-byte UTF-8 sequence whose second byte is missing.
  copy(5, Bsk::CStringT<char>("bad \xC3"));
  copy(5, {});
  EXPECT_EQ(pasteboardText(), "six");
  // Other events are dropped until the manager starts.
  handler.setHandleMgr({});
  // A controller of type 0 would answer event 3, so the empty log shows that the handler did not
  // pass it on.
  VLSettingEventHandleMgr::shared()->registerController(std::make_shared<RecordingController>(0, log));
  auto p = event(3);
  handler.OnSettingUIEvent(p);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventBridgeTest, CopyFromAnotherThreadWaitsForTheMainThread) {
  VLSettingEventHandleMgr::shared()->initHandle();
  std::atomic<bool> finished{false};
  std::optional<std::string> seenByEngine;
  // The pasteboard is read right after the delivery returns, so it holds the text only if the
  // delivery waited for the main thread to copy it.
  std::thread engine([&] {
    deliver(5, Bsk::CStringT<char>("from the engine"));
    seenByEngine = pasteboardText();
    finished = true;
  });
  // The loop has to run while the other thread waits; joining first would block the very thread
  // that does the copying. The 20 seconds only bound a hang.
  EXPECT_TRUE(NSRunLoop::mainRunLoop().runUntil([&] { return finished.load(); }, std::chrono::seconds(20)));
  engine.join();
  EXPECT_EQ(seenByEngine, "from the engine");
}

TEST_F(EventBridgeTest, CopyDoesNotDeadlockWhenTheMainThreadWaitsForTheEngine) {
  VLSettingEventHandleMgr::shared()->initHandle();
  // Shortens the wait after which the engine thread gives up, here to 20 ms. The copy stays queued
  // and is made once the main loop runs.
  VLSettingEventHandler::setMainThreadWaitLimitForTesting(std::chrono::milliseconds(20));
  putOnPasteboard("before");
  std::thread engine([] { deliver(5, Bsk::CStringT<char>("queued")); });
  engine.join();  // the main thread blocks on the engine thread
  EXPECT_EQ(pasteboardText(), "before");
  env.runUntilIdle();
  EXPECT_EQ(pasteboardText(), "queued");
  EXPECT_TRUE(env.logContains("main thread busy"));
}

namespace {
// The four numbers become the dotted version, so 6, 1, 0, 7 reads 6.1.0.7. An app is normally told
// by its type; with byName set, by its name.
Bsk::WebAppVersionInfo app(std::int32_t type, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                           const char* name = "", bool byName = false) {
  Bsk::WebAppVersionInfo info;
  info.version[0] = a, info.version[1] = b, info.version[2] = c, info.version[3] = d;
  info.appType = type;
  info.identifiedByName = byName;
  info.appName = name;
  return info;
}
std::vector<CGeneralSettingDataModel::AppVersionItem> publishedVersions() {
  return CGeneralSettingDataModel::GetInstance()->veltOrchardVersionsForTesting();
}
}  // namespace

TEST_F(EventBridgeTest, VersionListIsRebuiltFromTheInstalledAppsAndTheMainWindowTabs) {
  VLSettingEventHandleMgr::shared()->initHandle();
  auto* model = CGeneralSettingDataModel::GetInstance();
  // Seeds an entry that must vanish, and counts as the first publication. The event below is the
  // second, so an empty list is published too and not just skipped.
  model->SetVeltOrchardVersions({{"stale", "stale.svg", "0.1"}});

  // The service is there but the main window's tab manager is not: an empty list.
  osprey_controls::installMainRouter(true);
  osprey_controls::setMainTabsMgrPresent(false);
  deliver(7);
  EXPECT_TRUE(publishedVersions().empty());
  EXPECT_EQ(model->veltOrchardVersionsPublishCountForTesting(), 2);

  osprey_controls::setMainTabsMgrPresent(true);
  osprey_controls::setMgrIdentifier(128, "Meetings");
  // The arranged order decides the order of the rows. Mail, the item without an id, unknown and
  // Whiteboards, which has no title, end up without a row.
  osprey_controls::setArrangedTabItems({{"Meetings", "Meetings"},
                                        {"Mail", "Mail"},
                                        {"Notes", "Notes"},
                                        {"Docs", "Docs"},
                                        {std::nullopt, "No id"},
                                        {"orchard", "Orchard"},
                                        {"grove", "Grove"},
                                        {"unknown", "Unknown"},
                                        {"Whiteboards", std::nullopt}});
  plover_controls::setWebApps({
      app(15, 6, 1, 0, 7),
      app(16, 0, 0, 0, 0),  // never listed
      app(80, 2, 0, 0, 1),  // Notes (71) falls back to 80
      app(18, 1, 0, 0, 0),
      app(18, 1, 2, 0, 0),  // the later record wins
      app(59, 3, 1, 4, 1, "orchard", true),
      app(59, 9, 9, 9, 9, "ignored", false),
      app(59, 1, 0, 0, 0, "grove", true),
      app(17, 5, 0, 0, 0),
  });
  // The temporary stream closes at the end of the statement, so the file is on disk before event 7
  // looks for it. Orchard therefore gets a full path, and grove.png, which is not there, stays a
  // bare name.
  std::ofstream(env.tempDirectory() / "orchard.svg") << "<svg/>";
  VQBundleHelper::setResourceBundleDirectoryForTesting(env.tempDirectory());
  auto orchard = std::make_shared<VLTabItemMgr>();
  orchard->setIconName("orchard");
  VLTabsRegisterCenter::defaultCenter().registerTab("orchard", orchard);
  auto grove = std::make_shared<VLTabItemMgr>();
  grove->setTabData({{"icon", "grove.png"}});  // no such resource: the name itself
  VLTabsRegisterCenter::defaultCenter().registerTab("grove", grove);

  deliver(7);
  using Item = CGeneralSettingDataModel::AppVersionItem;
  EXPECT_EQ(publishedVersions(),
            (std::vector<Item>{{"Meetings", "icon_tab_meetings.svg", "6.1.0.7"},
                               {"Notes", "icon_tab_notes.svg", "2.0.0.1"},
                               {"Docs", "icon_tab_docs.svg", "1.2.0.0"},
                               {"Orchard", (env.tempDirectory() / "orchard.svg").string(), "3.1.4.1"},
                               {"Grove", "grove.png", "1.0.0.0"}}));

  // The reference tab that is not "Meetings" takes the calendar row; a
  // "Meetings" tab that is not the reference matches no row.
  osprey_controls::setMgrIdentifier(128, "Calendar");
  osprey_controls::setArrangedTabItems({{"Calendar", "Calendar"}, {"Meetings", "Meetings"}});
  deliver(7);
  EXPECT_EQ(publishedVersions(), (std::vector<Item>{{"Calendar", "icon_tab_calendar.svg", "6.1.0.7"}}));

  // A service that declines gives an empty list again.
  plover_controls::setWebAppListDeclines(true);
  deliver(7);
  EXPECT_TRUE(publishedVersions().empty());
}

// Controllers and tabs write data models: an event from the engine's thread
// reaches them on the main thread, as a copy, controller then tab.
TEST_F(EventBridgeTest, EventsFromAnotherThreadReachControllersAndTabsOnTheMainThreadInOrder) {
  registerAllControllers();
  std::vector<bool> onMain;
  // Notes whether each event arrives on the main thread with its second argument intact, then logs
  // as usual. The sender's parameter is gone by then, so the text can only come from a copy.
  class MainCheckingController : public RecordingController {
   public:
    MainCheckingController(Log& log, std::vector<bool>& onMain) : RecordingController(4, log), onMain_(onMain) {}
    void onSettingUIEvent(VUIClientSettingEventParam* p) override {
      onMain_.push_back(NSThread::isMainThread() && p->arg2.stringValue() == "payload");
      RecordingController::onSettingUIEvent(p);
    }

   private:
    std::vector<bool>& onMain_;
  };
  VLSettingEventHandleMgr::shared()->registerController(std::make_shared<MainCheckingController>(log, onMain));
  std::thread engine([] {
    deliver(27, false, std::string("payload"));
    deliver(28, false, std::string("payload"));
  });
  // The join returns although the main loop is not running, so these events are queued without
  // holding up the sender, unlike a copy.
  engine.join();
  EXPECT_TRUE(log.empty());  // nothing ran on the engine's thread
  NSRunLoop::mainRunLoop().runUntilIdle();
  EXPECT_EQ(log, (Log{"controller 4 event 27", "tab meeting 27", "controller 4 event 28", "tab meeting 28"}));
  EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}
