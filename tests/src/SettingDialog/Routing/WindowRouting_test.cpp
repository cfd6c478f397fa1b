/*
 * Drives the settings window through the routes other code uses to reach it (calls on the process
 * bus, posts to protocols, notifications and main menu clicks), then checks which tab shows,
 * whether the window closes and what is passed on. Fakes registered with the shared router stand
 * for the modules on the far side and record what they hear; a recording transport catches calls
 * bound for another process. The fixture registers its fakes before it starts the settings
 * manager. Because the router, the bus and the notification centres are shared objects, several
 * tests compare a count taken before a step with one taken after it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "App/HostEventProtocols.h"
#include "App/HostNotifications.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLMTSettingProtocol.h"
#include "App/VLSipCallProtocol.h"
#include "App/VLVappPTProtocol.h"
#include "AppKit/NSMenuItem.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWorkspace.h"
#include "Base/VLOndemandProtocol.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "Plover/PolicyStore.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "ps/Controls.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"

namespace {

// Stands in for the effects manager of either process.
class FakeEffectsMgr : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  // One body serves both interfaces, so closes asked for through either of them land in the same
  // counter.
  void closeVirtualEffectsWindow() override { ++closes; }
  int closes = 0;
};

// Keeps method names in call order, so one comparison shows both which hooks ran and in what
// sequence.
class FakeSipCall : public VLSipCallProtocol {
 public:
  void onAudioDeviceUpdated() override { calls.push_back("onAudioDeviceUpdated"); }
  void onAudioDeviceUpdatedForCCI() override { calls.push_back("onAudioDeviceUpdatedForCCI"); }
  std::vector<std::string> calls;
};

// Answers come from plain fields, so a test can change autoOpen between posts without registering
// a new object.
class FakeVapp : public VLVappPTProtocol {
 public:
  bool getAutoOpenAppsFeatureEnable() override { return autoOpen; }
  nlohmann::json getInstallAppsList() override { return apps; }
  bool autoOpen = false;
  // The inner braces are key-value pairs, which nlohmann folds into one object; the whole is an
  // array holding that single app, whose id "a1" the apps test looks for.
  nlohmann::json apps = nlohmann::json::array({{{"appid", "a1"}, {"name", "Notes"}, {"iconPath", "/i.png"}}});
};

// The meeting window's hooks; notes whether the encryption manager was still
// alive each time it heard of the window.
class FakeMeetingWindow : public VLMTSettingProtocol {
 public:
  // Both vectors grow together, so entry i of one belongs to the same call as entry i of the
  // other.
  void ptWindowStatusChange(bool isVisible) override {
    heard.push_back(isVisible);
    encryptAliveAtEach.push_back(!encrypt.expired());
  }
  std::vector<bool> heard;
  std::vector<bool> encryptAliveAtEach;
  // Weak on purpose: a shared pointer here would keep the manager alive and spoil the check. While
  // it is unset, expired() is true, so the alive entries are false until a test fills it in.
  std::weak_ptr<VLEncryptIdentifyMgr> encrypt;
};

// A download manager under the test's control: it says whether a component is installed and notes
// each type asked for or downloaded.
class FakeOndemand : public VLOndemandProtocol {
 public:
  bool isInstalledForType(VLDownloadType type) override {
    asked.push_back(static_cast<int>(type));
    return installed;
  }
  // The two callbacks are stored, not run, so a download makes no progress until the test calls
  // them. A second request replaces the first one's callbacks.
  std::string downloadForType(VLDownloadType type, VLDownloadProgressBlock p, VLDownloadCompletionBlock c) override {
    downloads.push_back(static_cast<int>(type));
    progress = std::move(p);
    completion = std::move(c);
    return "token";
  }
  // Starts as true, so a check leads to a download only after a test clears it.
  bool installed = true;
  std::vector<int> asked, downloads;
  VLDownloadProgressBlock progress;
  VLDownloadCompletionBlock completion;
};

// Keeps what would leave the process.
class RecordingTransport : public VLXProcTransport {
 public:
  // Returning true tells the bus the call was delivered, though it goes no further than the list.
  bool send(const std::string& busName, const std::string& path, const nlohmann::json& payload) override {
    sent.push_back({busName, path, payload});
    return true;
  }
  struct Sent {
    std::string bus, path;
    nlohmann::json payload;
  };
  std::vector<Sent> sent;
};

// Holds the fakes and the shared manager for every test here, with helpers to publish, to post and
// to read the visible tab.
class WindowRoutingTest : public VeltModuleTest {
 protected:
  // The base set-up runs first, and startUp() last, so whatever the manager looks up in the router
  // while starting is already there. One effects object answers for both protocols.
  void SetUp() override {
    VeltModuleTest::SetUp();
    auto& router = VLRouterCenter::shared();
    router.registerSingletonForProtocol<IVLVirtualEffectsMgr>(effects);
    router.registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effects);
    router.registerSingletonForProtocol<VLMTSettingProtocol>(meetingWindow);
    mgr = VLSettingMgr::shared();
    mgr->startUp();
  }
  // The transport is set through a static call and would outlast the test; left in place, it would
  // catch calls made by the next one.
  void TearDown() override { VLXProcEventBus::setTransport(nullptr); }

  // A call another process publishes toward the main process.
  void publish(const std::string& path, const nlohmann::json& payload = nullptr) {
    // Draining the loop here lets the handler finish before the helper returns, so callers can
    // check the window on the next line. Without a payload the call carries JSON null, not an
    // empty object.
    VLXProcEventBus::toPTBus()->publishCallToPath(path, payload);
    env.runUntilIdle();
  }
  // Folds three states into one number: 0 for a window that is closed or was never loaded, -1 for
  // a visible window with no selected page, otherwise the page's tab ID. An expected 0 therefore
  // means closed.
  VLSettingTabID shownTab() const {
    if (!mgr->isWindowLoadedAndVisible()) return 0;
    auto item = mgr->selectedItem();
    return item ? item->tabID() : -1;
  }
  // P is named by the caller and F is deduced from the lambda. Unlike publish, this does not drain
  // the loop: callers read the outcome straight away, even from locals the lambda captured by
  // reference.
  template <class P, class F>
  static void post(F&& call) {
    VLRouterCenter::shared().posterForProtocol<P>().post(call);
  }

  std::shared_ptr<FakeEffectsMgr> effects = std::make_shared<FakeEffectsMgr>();
  std::shared_ptr<FakeMeetingWindow> meetingWindow = std::make_shared<FakeMeetingWindow>();
  std::shared_ptr<VLSettingMgr> mgr;
};

}  // namespace

TEST_F(WindowRoutingTest, TheSettingHandlerAnswersItsNineActionsInOrder) {
  std::optional<VLURLHandlerClass> handler;
  // Handler classes are registered for the whole application, so the one wanted is picked by name;
  // if it is absent, the optional stays empty and the assertion below ends the test before it is
  // dereferenced.
  for (auto& h : VLURLInvocationCenter::shared().handlerClasses())
    if (h.className == "VLSettingMgr") handler = h;
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->requestInfo, (nlohmann::json{{"moduleName", "PT"}, {"featurePath", "setting"}}));
  std::vector<std::pair<std::string, std::string>> actions;
  for (auto& a : handler->actions) actions.emplace_back(a.actionName, a.selectorName);
  // Compared as an ordered list, so a missing, extra, renamed or moved action fails. The three
  // selectors ending in a colon take the payload as their argument.
  EXPECT_EQ(actions, (std::vector<std::pair<std::string, std::string>>{
                         {"closeVideoTab", "closeVideoTab"},
                         {"closeAudioTab", "closeAudioSettingWindowWhenAudioWizardStart"},
                         {"audioDeviceChanged", "onMeetingAudioDeviceChanged"},
                         {"audio-device-changed-for-cci", "onMeetingAudioDeviceChangedForCCI"},
                         {"delete-personalized-audio-signature", "onMeetingDeletePersonalizedAudioSignature:"},
                         {"show", "show"},
                         {"show-with-tab-id", "showWithTabIDFromXProc:"},
                         {"show-with-page-type", "showWithPageTypeFromXProc:"},
                         {"close", "close"},
                     }));
  // The invocation centre must act on the very manager the fixture holds; otherwise published
  // calls would change a window these tests do not look at.
  EXPECT_EQ(VLSettingMgr::vl_urlSharedTarget(), mgr);
}

// Calls published by another process, with good payloads and payloads of the
// wrong kind, which fall back to show (or to manual NO).
TEST_F(WindowRoutingTest, PublishedActionsAndTheirPayloadFallbacks) {
  struct Case {
    std::string action;
    nlohmann::json payload;
    VLSettingTabID tab;                   // 0: the window stays closed
    long level;                           // the window level after the call (7 before it)
    std::optional<bool> manual;           // the flag the phone module heard, if any
    std::vector<std::string> videoCalls;  // what the Video & Effects page was asked
    std::string deeplink;
  };
  const nlohmann::json anchor = {{"kVLSettingAnchorKey", "ringtone"}};
  // Numbers are read leniently, strings are not. A tabID of 4.9 is cut to 4, but "4" falls back to
  // tab 1. With a page type of 12, level -1 gives 3, while the string "5" leaves the level at 7. A
  // level without a numeric pageType is ignored: {"windowLevel", 5} alone opens tab 1 at level 7.
  const std::vector<Case> cases = {
      {"show-with-tab-id", {{"tabID", 4}}, 4, 7, {}, {}, ""},
      {"show-with-tab-id", {{"tabID", 4.9}}, 4, 7, {}, {}, ""},
      {"show-with-tab-id", {{"tabID", "4"}}, 1, 7, {}, {}, ""},
      {"show-with-tab-id", {{"tabID", nullptr}}, 1, 7, {}, {}, ""},
      {"show-with-tab-id", {{"tabID", 1e300}}, 1, 7, {}, {}, ""},  // no such tab: the first row
      {"show-with-tab-id", nullptr, 1, 7, {}, {}, ""},
      {"show-with-page-type", {{"pageType", 12}, {"windowLevel", -1}}, 3, 3, {}, {"showFilters"}, ""},
      {"show-with-page-type", {{"pageType", 1}, {"windowLevel", 5}}, 4, 5, {}, {}, ""},
      {"show-with-page-type", {{"pageType", 12}, {"windowLevel", "5"}}, 3, 7, {}, {"showFilters"}, ""},
      {"show-with-page-type", {{"pageType", 0}, {"context", anchor}}, 1, 7, {}, {}, "ringtone"},
      {"show-with-page-type", {{"pageType", 0}, {"context", "ringtone"}}, 1, 7, {}, {}, ""},
      {"show-with-page-type", {{"pageType", "12"}, {"windowLevel", 5}}, 1, 7, {}, {}, ""},
      {"show-with-page-type", {{"windowLevel", 5}}, 1, 7, {}, {}, ""},
      {"show", {{"tabID", 4}}, 1, 7, {}, {}, ""},
      {"delete-personalized-audio-signature", {{"manual", true}}, 0, 7, true, {}, ""},
      {"delete-personalized-audio-signature", {{"manual", 1}}, 0, 7, true, {}, ""},
      {"delete-personalized-audio-signature", {{"manual", false}}, 0, 7, false, {}, ""},
      {"delete-personalized-audio-signature", {{"manual", "yes"}}, 0, 7, false, {}, ""},
      {"delete-personalized-audio-signature", {{"manual", {{"x", 1}}}}, 0, 7, false, {}, ""},
      {"delete-personalized-audio-signature", nullptr, 0, 7, false, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action + " " + c.payload.dump());
    // Set again for each row, since some rows change the level. Reading 7 afterwards then shows
    // that the call left it alone.
    mgr->setWindowLevel(7);
    // The list of deletions keeps growing from row to row, so only the difference made by this
    // call counts.
    auto deletionsBefore = app_controls::personalizedSignatureDeletions().size();
    publish("setting/" + c.action, c.payload);
    EXPECT_EQ(shownTab(), c.tab);
    EXPECT_EQ(mgr->window()->level(), c.level);
    auto deletions = app_controls::personalizedSignatureDeletions();
    // Tests whether a flag is expected, not its value. For {"manual", "yes"} the optional holds
    // false, so one new entry equal to false must appear; for "show" it is empty and the list must
    // not grow.
    if (c.manual) {
      ASSERT_EQ(deletions.size(), deletionsBefore + 1);
      EXPECT_EQ(deletions.back(), *c.manual);
    } else {
      EXPECT_EQ(deletions.size(), deletionsBefore);
    }
    // Rows with tab 0 leave the window closed, so there is no selected page to question.
    if (c.tab) {
      EXPECT_EQ(mgr->selectedItem()->deeplinkID(), c.deeplink);
      auto video = VLSettingVirtualTab::shared()->settingItem();
      // A video page that does not exist counts as one that was asked nothing. Two rows expect
      // exactly one "showFilters" and the row between them expects none, so requests must not pile
      // up across rows.
      EXPECT_EQ(video ? video->requests() : std::vector<std::string>{}, c.videoCalls);
    }
    // Each row must start from a closed window, or a row that expects 0 would see the tab left by
    // the row before.
    publish("setting/close");
    EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
  }
}

// The same call is published twice and only the selected tab differs, which shows that the tab
// alone decides.
TEST_F(WindowRoutingTest, CloseAudioTabInTheMainProcessClosesOnlyWhileAudioIsOnScreen) {
  mgr->showWithTabID(VLSettingTabIDGeneral);
  publish("setting/closeAudioTab");
  EXPECT_EQ(shownTab(), VLSettingTabIDGeneral);
  mgr->showWithTabID(VLSettingTabIDAudio);
  publish("setting/closeAudioTab");
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
}

TEST_F(WindowRoutingTest, CloseAudioTabInAStandaloneMeetingIsHandedToTheMainProcess) {
  app_controls::ptAppFacts().runAsStandaloneMeeting = true;
  auto transport = std::make_shared<RecordingTransport>();
  VLXProcEventBus::setTransport(transport);
  mgr->showWithTabID(VLSettingTabIDAudio);
  // Showing the window may send calls of its own; dropping them leaves the handler's call as the
  // only one to count.
  transport->sent.clear();

  // Invoked inside this process instead of published, so the single recorded send has to come from
  // the handler passing the call on.
  EXPECT_TRUE(VLURLInvocationCenter::shared().invoke(VLURLInvocationModuleNamePT, "setting/closeAudioTab"));
  env.runUntilIdle();
  ASSERT_EQ(transport->sent.size(), 1u);
  EXPECT_EQ(transport->sent[0].bus, "toPT");
  EXPECT_EQ(transport->sent[0].path, "setting/closeAudioTab");
  EXPECT_TRUE(transport->sent[0].payload.is_null());
  EXPECT_EQ(shownTab(), VLSettingTabIDAudio);  // nothing closes here
}

TEST_F(WindowRoutingTest, CloseAudioTabInAStandaloneMeetingWithoutTransportIsDroppedNotLooped) {
  app_controls::ptAppFacts().runAsStandaloneMeeting = true;
  mgr->showWithTabID(VLSettingTabIDAudio);
  // Work queued by showing the window is finished first, so that it cannot be mistaken for the
  // effect of the call under test.
  env.runUntilIdle();
  // Recording has to be on before the first count, since both counts read the recorded list.
  VLXProcEventBus::toPTBus()->setRecordingPublishedForTesting(true);
  auto before = VLXProcEventBus::toPTBus()->publishedForTesting().size();

  mgr->closeAudioSettingWindowWhenAudioWizardStart();
  // Handed back to this process, the call would run the same step again, for ever.
  EXPECT_EQ(VLXProcEventBus::toPTBus()->publishedForTesting().size(), before);
  // A call handed back to this process could also wait as a queued task, where the published list
  // alone might not show it yet.
  EXPECT_EQ(NSRunLoop::mainRunLoop().pendingTaskCount(), 0u);
  EXPECT_TRUE(env.logContains("setting/closeAudioTab dropped"));
  EXPECT_EQ(shownTab(), VLSettingTabIDAudio);

  // The flag goes back before the last drain, so any task that still runs there sees an ordinary
  // main process.
  app_controls::ptAppFacts().runAsStandaloneMeeting = false;
  env.runUntilIdle();
}

TEST_F(WindowRoutingTest, CloseVideoTabClosesSettingsOnlyFromTheVideoTab) {
  mgr->showWithTabID(VLSettingTabIDGeneral);
  // Counted from here, so effects windows closed during set-up or showing do not matter.
  int before = effects->closes;
  publish("setting/closeVideoTab");
  EXPECT_EQ(shownTab(), VLSettingTabIDGeneral);
  EXPECT_EQ(effects->closes, before + 1);  // the stand-alone effects window closes in every case

  mgr->showWithTabID(VLSettingTabIDVideo);
  publish("setting/closeVideoTab");
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
}

TEST_F(WindowRoutingTest, AudioDeviceEventsReachTheCallingModuleWhenItIsThere) {
  publish("setting/audioDeviceChanged");  // no calling module: nothing happens
  auto sip = std::make_shared<FakeSipCall>();
  VLRouterCenter::shared().registerSingletonForProtocol<VLSipCallProtocol>(sip);
  publish("setting/audioDeviceChanged");
  publish("setting/audio-device-changed-for-cci");
  // The first call, published before the module was registered, must not turn up here, so it was
  // neither queued nor replayed.
  EXPECT_EQ(sip->calls, (std::vector<std::string>{"onAudioDeviceUpdated", "onAudioDeviceUpdatedForCCI"}));
  // Stricter than a visibility check: device events must not even create the window.
  EXPECT_FALSE(mgr->isWindowLoaded());
}

TEST_F(WindowRoutingTest, AppsPlatformStateNeedsBothTheEventAndAutoOpen) {
  mgr->showWithTabID(VLSettingTabIDMeeting);
  // The Meeting tab is shown first so that its page exists; the cast then gives access to the
  // method that feeds it app data.
  auto page = std::dynamic_pointer_cast<VLSettingMeetingViewController>(VLSettingMeetingTab::shared()->item());
  ASSERT_TRUE(page);
  auto vapp = std::make_shared<FakeVapp>();
  struct Case {
    bool platform, enabled, autoOpen;
    velt_apps::VappEnableState state;
    bool listed;
  };
  // The first three rows each switch off one condition (the platform module, the event's flag,
  // auto-open) and expect state 3 with no apps. Only the row with all three on expects state 0 and
  // one listed app.
  for (auto c : {Case{false, true, true, 3, false}, Case{true, false, true, 3, false},
                 Case{true, true, false, 3, false}, Case{true, true, true, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << c.platform << c.enabled << c.autoOpen);
    // Whether the platform is present is expressed purely by the router registration; the same
    // fake is added or removed as the row demands.
    if (c.platform)
      VLRouterCenter::shared().registerSingletonForProtocol<VLVappPTProtocol>(vapp);
    else
      VLRouterCenter::shared().removeSingletonForProtocol<VLVappPTProtocol>();
    vapp->autoOpen = c.autoOpen;
    // Feeding an empty list first means that an app found below came from this row's event, not
    // from an earlier row.
    page->updateVeltAppsWithDatas(nlohmann::json::array());
    post<VLVappStatusProtocol>([&](VLVappStatusProtocol& t) { t.onVappEnableStatusChanged(c.enabled); });
    EXPECT_EQ(CMeetingSettingDataModel::GetInstance()->appsItemShowStateForTesting(), c.state);
    auto listed = CMeetingSettingDataModel::GetInstance()->GetSelectedVeltApps();
    ASSERT_EQ(listed.size(), c.listed ? 1u : 0u);
    if (c.listed) {
      EXPECT_EQ(listed[0].get<CMeetingSettingDataModel::AppData>().appId, "a1");
    }
  }
}

TEST_F(WindowRoutingTest, RingtoneSinkPassesThreeStringsOnAndAnswersYes) {
  // Starts as false, so true can only come from the sink's answer.
  bool answered = false;
  post<VLPTSinkProtocol>(
      [&](VLPTSinkProtocol& t) { answered = t.sinkRingtoneCheckUpdate("v2", "", "notes", "req-1", -3); });
  EXPECT_TRUE(answered);
  // The updater's reply line shows what reached it.
  EXPECT_TRUE(env.logContains("downloadUrl:, requestId:req-1, checkRequestID:, result:-3, lastVersion:v2"));
}

TEST_F(WindowRoutingTest, HostEventsCloseOrRefreshAnOpenWindow) {
  // Asleep or at log-in with the window closed: nothing to do.
  post<VLPTUIEventCenterProtocol>([](VLPTUIEventCenterProtocol& t) { t.machineWillSleep(); });
  post<VLPTUIEventCenterProtocol>([](VLPTUIEventCenterProtocol& t) { t.chatUIDidLoad(); });
  EXPECT_FALSE(mgr->isWindowLoaded());

  mgr->showWithTabID(VLSettingTabIDAudio);
  // The text marks the old state; finding it gone shows that the event refreshed the window.
  mgr->searchField()->setText("noise");
  post<VLVideoEventProtocol>([](VLVideoEventProtocol& t) { t.onVirtualBackgroundSettingStatusChanged(); });
  EXPECT_EQ(mgr->searchField()->text(), "");

  // The chat tab's arrival rebuilds the side bar even though the tab is unchanged.
  app_controls::sdkMemory()->setValue(21, true);  // hides Video & Effects
  post<VLPTUIEventCenterProtocol>([](VLPTUIEventCenterProtocol& t) { t.chatUIDidLoad(); });
  std::vector<VLSettingTabID> rows;
  // Reads the side bar's rows afresh after the event, because the change of setting alone is not
  // what this step checks.
  for (auto& page : mgr->settingItems()) rows.push_back(page->tabID());
  EXPECT_EQ(std::count(rows.begin(), rows.end(), VLSettingTabIDVideo), 0);
  // Rebuilding the rows must not lose the user's place.
  EXPECT_EQ(shownTab(), VLSettingTabIDAudio);

  // Waking leaves the window open, while going to sleep closes it; the two events are checked back
  // to back on the same window.
  post<VLPTUIEventCenterProtocol>([](VLPTUIEventCenterProtocol& t) { t.machineDidWake(); });
  EXPECT_EQ(shownTab(), VLSettingTabIDAudio);
  post<VLPTUIEventCenterProtocol>([](VLPTUIEventCenterProtocol& t) { t.machineWillSleep(); });
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());

  mgr->showWithTabID(VLSettingTabIDGeneral);
  post<VLLoginProtocol>([](VLLoginProtocol& t) { t.didLogin(); });
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
}

TEST_F(WindowRoutingTest, LogOutClosesSettingsBeforeReleasingTheEncryptionManager) {
  auto encrypt = VLEncryptIdentifyMgr::shared();
  meetingWindow->encrypt = encrypt;
  mgr->showWithTabID(VLSettingTabIDGeneral);
  // Gives up the test's own reference. If it were kept, the manager could never expire and the
  // release check below would fail.
  encrypt.reset();
  post<VLLoginProtocol>([](VLLoginProtocol& t) { t.didLogout(); });
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
  // One entry for showing and one for closing. The second also proves that the meeting window was
  // told about the close that logging out caused.
  EXPECT_EQ(meetingWindow->heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(meetingWindow->encryptAliveAtEach, (std::vector<bool>{true, true}));  // alive while closing
  EXPECT_TRUE(meetingWindow->encrypt.expired());                                  // released after
  EXPECT_TRUE(env.logContains("[VLEncryptIdentifyMgr] releaseInstance"));
}

TEST_F(WindowRoutingTest, ObserversCloseTheOpenWindowAndLeaveWithIt) {
  auto& center = NSNotificationCenter::defaultCenter();
  auto& workspace = NSWorkspace::sharedWorkspace().notificationCenter();
  // Adds up the observers of three notifications across two centres, so 0 means none is registered
  // and 3 fits one for each.
  auto observing = [&] {
    return center.observerCount(kNoti_PTProcessShouldTerminate) +
           center.observerCount(kParam_ConfNotifyPTCloseSetting) +
           workspace.observerCount(NSWorkspaceWillSleepNotification);
  };
  EXPECT_EQ(observing(), 0u);

  mgr->showWithTabID(VLSettingTabIDVideo);
  EXPECT_EQ(observing(), 3u);
  static const char kOtherObject[] = "kParam_Microphone";
  // The same notification with a different object must be ignored; the object is part of the
  // match, as the next post with kParam_CameraControl shows by closing the window.
  center.postNotificationName(kParam_ConfNotifyPTCloseSetting, kOtherObject);
  EXPECT_EQ(shownTab(), VLSettingTabIDVideo);
  center.postNotificationName(kParam_ConfNotifyPTCloseSetting, kParam_CameraControl);
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
  // Observers go away when the window closes, so a closed window does not react and opening it
  // again does not register them twice.
  EXPECT_EQ(observing(), 0u);

  mgr->showWithTabID(VLSettingTabIDGeneral);
  center.postNotificationName(kParam_ConfNotifyPTCloseSetting, kParam_CameraControl);  // not on the video tab
  EXPECT_EQ(shownTab(), VLSettingTabIDGeneral);
  workspace.postNotificationName(NSWorkspaceWillSleepNotification);
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());

  mgr->showWithTabID(VLSettingTabIDGeneral);
  center.postNotificationName(kNoti_PTProcessShouldTerminate);
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
  EXPECT_EQ(observing(), 0u);
}

TEST_F(WindowRoutingTest, VisibilityGoesOnTheBusWhenMeetingsRunInTheirOwnProcesses) {
  mgr->showWithTabID(VLSettingTabIDGeneral);
  mgr->close();
  // With meetings in the same process, the hook is called directly, once for showing and once for
  // closing.
  EXPECT_EQ(meetingWindow->heard, (std::vector<bool>{true, false}));

  app_controls::ptAppFacts().multiProcessMeetingEnabled = true;
  auto transport = std::make_shared<RecordingTransport>();
  VLXProcEventBus::setTransport(transport);
  mgr->showWithTabID(VLSettingTabIDAudio);
  mgr->close();
  // Still the two entries from before: in this mode the news goes to the bus in place of the
  // direct hook, not in addition to it.
  EXPECT_EQ(meetingWindow->heard.size(), 2u);
  std::vector<nlohmann::json> sent;
  // Each recorded call must be a visibility call from the main process, so anything else sent
  // while showing or closing also fails the test.
  for (auto& s : transport->sent) {
    EXPECT_EQ(s.bus, "fromPT");
    EXPECT_EQ(s.path, "meeting/setting/pt-window-status-change");
    sent.push_back(s.payload);
  }
  EXPECT_EQ(sent, (std::vector<nlohmann::json>{{{"isVisible", true}}, {{"isVisible", false}}}));
}

TEST_F(WindowRoutingTest, MainMenuServesSettingsAndTheAutoHideItem) {
  auto menu = app_controls::mainMenu();
  NSMenuItem item;

  EXPECT_TRUE(menu->validate(1, &item));
  EXPECT_FALSE(menu->validate(7, &item));
  menu->click(1, &item);
  EXPECT_EQ(shownTab(), VLSettingTabIDGeneral);
  // Other events may have been tracked earlier, so only the last one is compared, after a check
  // that the list is not empty.
  auto events = app_controls::tracker()->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), (nlohmann::json{{"method", "trackSettingInteractionWithSource"},
                                           {"source", 6},
                                           {"feature", 43},
                                           {"location", 31},
                                           {"name", 102},
                                           {"context", nullptr}}));
  EXPECT_TRUE(env.logContains("menuType = 1"));

  // Outside a meeting the auto-hide item is hidden and invalid.
  ps_controls::installSimulatedService();
  // The arguments are, in order, whether the web setting allows the item (1 yes, 2 no), whether it
  // is checked, and whether it is locked.
  ps_controls::setAutoHideInterfaces(1, 1, false);
  EXPECT_FALSE(menu->validate(29, &item));
  EXPECT_TRUE(item.isHidden());

  app_controls::setInMeeting(true);
  struct Case {
    int checked;
    std::optional<bool> locked;
    long state;
    bool valid;
  };
  // The check mark follows the value and validity follows the lock: checked and locked gives On
  // but not clickable. Every row must fill in locked, because the trace line below reads it
  // without testing.
  for (auto c : {Case{1, false, NSControlStateValueOn, true}, Case{0, false, NSControlStateValueOff, true},
                 Case{1, true, NSControlStateValueOn, false}}) {
    SCOPED_TRACE(::testing::Message() << c.checked << *c.locked);
    ps_controls::setAutoHideInterfaces(1, c.checked, c.locked);
    // Hidden beforehand, so a visible item afterwards proves that validate() itself brought it
    // back, even in the locked row.
    item.setHidden(true);
    EXPECT_EQ(menu->validate(29, &item), c.valid);
    EXPECT_FALSE(item.isHidden());
    EXPECT_EQ(item.state(), c.state);
  }
  ps_controls::setAutoHideInterfaces(2, 1, false);  // the web setting does not allow it
  EXPECT_FALSE(menu->validate(29, &item));
  EXPECT_TRUE(item.isHidden());
  // Asking without a menu item must work too and give the same refusal.
  EXPECT_FALSE(mgr->isValidForMenuItem(29, nullptr));

  // Allowed and unlocked again, because the step above left the item unavailable.
  ps_controls::setAutoHideInterfaces(1, 1, false);
  auto writesBefore = PolicyStore::shared().userWrites().size();
  menu->click(29, &item);
  auto writes = PolicyStore::shared().userWrites();
  ASSERT_EQ(writes.size(), writesBefore + 1);
  EXPECT_EQ(writes.back().id, 215);
  // Clicking toggles: the value was 1, so 0 is written, and as exactly one user write.
  EXPECT_EQ(writes.back().value, 0);
}

TEST_F(WindowRoutingTest, CallStartAsksForThePersonalisedVoiceComponent) {
  // Without a registered manager, the post simply has to pass without effect.
  post<VLMeetingProtocol>([](VLMeetingProtocol& t) { t.onCallStatusChange(0); });  // no download manager
  auto ondemand = std::make_shared<FakeOndemand>();
  VLRouterCenter::shared().registerSingletonForProtocol<VLOndemandProtocol>(ondemand);

  post<VLMeetingProtocol>([](VLMeetingProtocol& t) { t.onCallStatusChange(2); });
  // Status 2 must not even ask whether the component is installed; the posts with status 0 do.
  EXPECT_TRUE(ondemand->asked.empty());
  post<VLMeetingProtocol>([](VLMeetingProtocol& t) { t.onCallStatusChange(0); });
  EXPECT_EQ(ondemand->asked, std::vector<int>{6});
  // The component is reported as installed, so the question for type 6 is asked but no download
  // follows.
  EXPECT_TRUE(ondemand->downloads.empty());
  EXPECT_TRUE(env.logContains("Nebulon download ignored"));

  ondemand->installed = false;
  post<VLMeetingProtocol>([](VLMeetingProtocol& t) { t.onCallStatusChange(0); });
  // An assertion rather than an expectation: with no download started, the stored callbacks called
  // below would be unset.
  ASSERT_EQ(ondemand->downloads, std::vector<int>{6});
  // Run by hand to act out a download that reaches half way and then fails; the log lines below
  // show 0.5 printed as 0.500000 and the error's text.
  ondemand->progress(2, 0.5);
  ondemand->completion(0, NSError::errorWithDomain("test", 1, "offline"));
  EXPECT_TRUE(env.logContains("Nebulon download progress: 0.500000, stage: 2"));
  EXPECT_TRUE(env.logContains("Nebulon download result: 0, error: offline"));
}
