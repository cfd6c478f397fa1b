/*
 * Checks the notification settings tab and the page it builds. The first fixture calls the tab
 * directly, with numbered panel events or its update functions, and reads the outcome from the
 * shared data model, the policy store and the call records of simulated hosts. The second builds
 * the page on top of that and takes it through appearing, disappearing and clean-up while other
 * threads post host events. Model and hosts keep their state between steps, so tests clear the
 * records or compare with an earlier count. Posted events need a run of the main queue before
 * their effect is checked.
 */
#include <thread>

#include "App/AudioHostControls.h"
#include "App/HostEventProtocols.h"
#include "App/NotificationHostControls.h"
#include "App/PhoneHostControls.h"
#include "App/VLVoiceNotesProtocol.h"
#include "App/WebServiceControls.h"
#include "AppKit/NSWorkspace.h"
#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Curlew/SettingPanelNode.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dunlin/Controls.h"
#include "Dunlin/View.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSProcessInfo.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Merlin/VQBundleHelper.h"
#include "Plover/PolicyStore.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationTab.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationViewController.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLToast.h"
#include "support/VeltModuleTest.h"
#include "support/ZipWriter.h"

namespace {

using Tab = VLSettingNotificationTab;
using Model = CNotifSoundsSettingDataModel;

// Notes which of the watched states changed, in order.
class StateLog : public vui::IStateObserver {
 public:
  // The log is held by reference and must outlive the observer. Several observers can share one
  // log, which then shows the order across different states.
  StateLog(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  // The flag passed in is ignored: being told at all is what counts.
  void Update(bool) override { log_.push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class NotificationTabTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // Keeps the application support path inside the test's temporary directory.
    VQBundleHelper::setApplicationSupportPath(env.tempDirectory() / "support");
    tab_ = Tab::shared();
    model_ = Model::GetInstance();
  }
  // Sends one event the way the panel would. The parameter lives on this stack frame, so it is
  // valid only during the call. Events that carry no value use the empty default.
  void event(std::uint32_t id, vui::any value = {}) {
    VUIClientSettingEventParam param{id, value, {}};
    tab_->onSettingUIEvent(&param);
  }
  Model::RingtoneData row(const std::string& number) {
    Model::RingtoneData data;
    data.displayName = "Direct " + number;
    data.number = number;
    return data;
  }
  std::shared_ptr<Tab> tab_;
  Model* model_ = nullptr;
};

TEST_F(NotificationTabTest, EventsReachTheHelperCallingModuleAndPolicies) {
  // One event with the exact calls expected at the notification helper and at the calling module;
  // an empty list means that the host must not be called.
  struct Case {
    std::uint32_t id;
    vui::any value;
    std::vector<std::string> helperCalls;
    std::vector<std::string> callingCalls;
  };
  // 5 is neither 0 nor 1, so the two cases for event 233 must turn it into type 2.
  model_->messageNotificationChoice.Set(5, false);
  // The first six events reach neither host. Event 228 is inverted: choice 0 sends block type 1,
  // any other value tried sends 0. Event 234 passes 0 and 1 through and turns 9 into 2. Event 233
  // ignores the value it carries and sends the stored choice, which is why true and false give the
  // same call.
  const std::vector<Case> cases = {
      {216, true, {}, {}},
      {222, true, {}, {}},
      {223, true, {}, {}},
      {227, true, {}, {}},
      {238, true, {}, {}},
      {242, true, {}, {}},
      {224, false, {"updateDNDSettingsWithEnable 0"}, {}},
      {225, {}, {"updateDNDSettingsWithEnable 1"}, {}},
      {226, {}, {"updateDNDSettingsWithEnable 1"}, {}},
      {228, 0, {}, {"setIncomingCallNotificationBlockType 1"}},
      {228, 1, {}, {"setIncomingCallNotificationBlockType 0"}},
      {228, 7, {}, {"setIncomingCallNotificationBlockType 0"}},
      {233, true, {"settingReceiveNotifyMsgType 2"}, {}},  // a stored choice other than 0 or 1
      {233, false, {"settingReceiveNotifyMsgType 2"}, {}},
      {234, 1, {"settingReceiveNotifyMsgType 1"}, {}},
      {234, 0, {"settingReceiveNotifyMsgType 0"}, {}},
      {234, 9, {"settingReceiveNotifyMsgType 2"}, {}},
      {235, {}, {"chatExceptionManageDidClick none"}, {}},
      {236, {}, {"onChatKeywordsManageClick none"}, {}},
      {237, {}, {"chatContactsManageDidClick none"}, {}},
      {239, {}, {"openActivityCenter"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Both records are emptied for each case, so the comparison sees the calls of this event
    // alone.
    app_controls::resetNotificationHost();
    app_controls::clearAudioHostRecords();
    event(c.id, c.value);
    EXPECT_EQ(app_controls::notificationHelperCalls(), c.helperCalls);
    EXPECT_EQ(app_controls::callingModuleCalls(), c.callingCalls);
  }
  // The counterpart of the stored 5 above: a stored 1 is sent as it is.
  model_->messageNotificationChoice.Set(1, false);
  app_controls::resetNotificationHost();
  event(233, true);
  EXPECT_EQ(app_controls::notificationHelperCalls(), std::vector<std::string>{"settingReceiveNotifyMsgType 1"});
  // A null parameter must be tolerated; the test gets past this line only if the call returns
  // normally.
  tab_->onSettingUIEvent(nullptr);

  // Each of these events writes its value to one policy. Switching on and then off shows that both
  // values are written, not just that the policy starts at 0.
  const std::vector<std::pair<std::uint32_t, vpref::vPolicyId>> policies = {
      {221, 348}, {230, 696}, {231, 721}, {232, 720}};
  for (auto [id, policy] : policies) {
    event(id, true);
    EXPECT_EQ(PolicyStore::shared().value(policy), 1) << id;
    event(id, false);
    EXPECT_EQ(PolicyStore::shared().value(policy), 0) << id;
  }

  // The count is a running total, so the check is for one more than before.
  int contactCentre = app_controls::contactCentreNotices();
  event(241);
  EXPECT_EQ(app_controls::contactCentreNotices(), contactCentre + 1);
  int muted = 0;
  const void* mutedBy = nullptr;
  // The callback writes to local variables, so the observer has to be removed before the test
  // ends.
  NSNotificationCenter::defaultCenter().addObserver(this, "MuteNotifications", nullptr, [&](const NSNotification& n) {
    ++muted;
    mutedBy = n.object;
  });
  event(229, true);
  EXPECT_EQ(muted, 2);  // the chat facade's, then the tab's
  // Each notice overwrites the sender, so this is the sender of the last one, the tab.
  EXPECT_EQ(mutedBy, tab_.get());
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(NotificationTabTest, SystemNotificationSettingsNameTheApplicationFrom13On) {
  auto app = env.tempDirectory() / "Velt.app";
  // The identifier written here is the one expected in the address for version 13; version 12 gets
  // the plain address without it.
  writeFile(app / "Contents/Info.plist",
            NSPropertyListSerialization::dataWithPropertyList({{"CFBundleIdentifier", "com.example.velt"}}).value());
  VQBundleHelper::setApplicationBundlePath(app);
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {12, "x-apple.systempreferences:com.apple.preference.notifications"},
      {13, "x-apple.systempreferences:com.apple.preference.notifications?id=com.example.velt"},
  };
  for (const auto& [major, address] : cases) {
    NSProcessInfo::setOperatingSystemVersionForTesting(NSOperatingSystemVersion{major, 0, 0});
    event(240);
    // Opened addresses pile up over the loop, so the last one belongs to this case.
    EXPECT_EQ(NSWorkspace::sharedWorkspace().openedURLsForTesting().back(), address);
  }
  // Puts the system version back, so that the override does not carry over into other tests.
  NSProcessInfo::resetForTesting();
}

TEST_F(NotificationTabTest, OnlyARunningPreviewIsStoppedAndEveryRowRedraws) {
  // The middle entry is not a row. Stopping a preview walks the list and has to pass over it while
  // still reaching the third entry.
  model_->callerIdRingtones.Set({vui::any(row("100")), vui::any(std::string("not a row")), vui::any(row("200"))}, true);
  std::vector<std::string> log;
  StateLog rows("rows", log), groups("groups", log), queues("queues", log), appearances("appearances", log);
  model_->callerIdRowsRedraw.AddObserver(&rows);
  model_->sharedLineGroupsRedraw.AddObserver(&groups);
  model_->callQueuesRedraw.AddObserver(&queues);
  model_->sharedLineAppearancesRedraw.AddObserver(&appearances);

  event(217);  // nothing plays: no state is written
  EXPECT_TRUE(log.empty());
  // These events open other places and must leave a running preview alone.
  for (auto id : {235u, 236u, 237u}) {
    model_->setPreviewRingtone(3);
    event(id);
    EXPECT_EQ(model_->previewRingtone(), 3) << id;
  }
  // These four events stop the preview as well as doing their own work, which accounts for the
  // single helper call checked below.
  for (auto id : {217u, 218u, 219u, 220u}) {
    SCOPED_TRACE(id);
    log.clear();
    model_->setPreviewRingtone(3);
    app_controls::resetNotificationHost();
    event(id);
    EXPECT_EQ(model_->previewRingtone(), Model::kNoPreview);
    // The four redraw states are each written once per stop, in this fixed order.
    EXPECT_EQ(log, (std::vector<std::string>{"rows", "groups", "queues", "appearances"}));
    EXPECT_EQ(app_controls::notificationHelperCalls().size(), 1u);
  }
  auto list = model_->callerIdRingtones.Get();
  // Each stop flips the row's redraw state, so four stops from false end at false again. The
  // direct stop below is the fifth and leaves it true.
  EXPECT_FALSE(list[0].get<Model::RingtoneData>().redraw.Get());  // four flips
  model_->setPreviewRingtone(1);
  Tab::stopNotiPanelRingtonePlayback();
  // The list was fetched before the fifth stop and still shows its effect, so copies of a row
  // share one redraw state.
  EXPECT_TRUE(list[0].get<Model::RingtoneData>().redraw.Get());
  EXPECT_TRUE(list[2].get<Model::RingtoneData>().redraw.Get());
  auto calls = model_->callsForTesting();
  // Four events and one direct call make five. The idle event 217 and the events 235 to 237 add
  // nothing.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnStopPlayRingtone"), 5);
  // The observers are locals while the model is shared, so they are taken off before they are
  // destroyed.
  model_->callerIdRowsRedraw.RemoveObserver(&rows);
  model_->sharedLineGroupsRedraw.RemoveObserver(&groups);
  model_->callQueuesRedraw.RemoveObserver(&queues);
  model_->sharedLineAppearancesRedraw.RemoveObserver(&appearances);
}

TEST_F(NotificationTabTest, GroupBroadcastNamesOnlyGroupsThatFollowTheSetting) {
  std::vector<nlohmann::json> posted;
  NSNotificationCenter::defaultCenter().addObserver(this, "kVQSettingGroupNotification", nullptr,
                                                    [&](const NSNotification& n) { posted.push_back(n.userInfo); });
  using Session = app_controls::ChatSessionFact;
  // This group has a notification type of its own, so it does not follow the general setting.
  app_controls::notificationHelperState().groupNotifyTypes = {{"g-own", 1}};
  // Three ways to have nobody to tell: no sessions at all; a chat that is no group plus groups
  // with a missing or empty id; and a group with its own type. None of them may post an empty
  // notice.
  const std::vector<std::vector<Session>> empty = {
      {},
      {{false, "not-a-group"}, {true, std::nullopt}, {true, ""}},
      {{true, "g-own"}},
  };
  for (const auto& sessions : empty) {
    app_controls::setChatSessions(sessions);
    Tab::onNotiSetting(1);
  }
  EXPECT_TRUE(posted.empty());
  app_controls::setChatSessions({{true, "g-1"}, {true, "g-own"}, {false, "chat"}, {true, "g-2"}});
  // A single notice carries all the groups that follow the setting, each mapped to the new value.
  // "g-own" and the plain chat are left out.
  Tab::onNotiSetting(0);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], (nlohmann::json{{"g-1", 0}, {"g-2", 0}}));

  // The sessions are unchanged, so the missing helper alone keeps the count at one.
  app_controls::setNotificationHelperPresent(false);
  Tab::onNotiSetting(1);
  EXPECT_EQ(posted.size(), 1u);
  NSNotificationCenter::defaultCenter().removeObserver(this);
}

TEST_F(NotificationTabTest, RingtoneRowsFollowThePhoneAndItsCallerIds) {
  std::vector<std::string> log;
  StateLog rows("rows", log);
  model_->callerIdRingtones.AddObserver(&rows);
  // Without the phone the rows are emptied, but all four redraw states still change.
  Tab::updateIncomingCallRingtoneSettings();  // phone off
  EXPECT_TRUE(model_->callerIdRingtones.Get().empty());
  EXPECT_TRUE(model_->callerIdRowsRedraw.Get());
  EXPECT_TRUE(model_->sharedLineGroupsRedraw.Get());
  EXPECT_TRUE(model_->callQueuesRedraw.Get());
  EXPECT_TRUE(model_->sharedLineAppearancesRedraw.Get());
  EXPECT_FALSE(model_->phoneAndHelperPresent.Get());
  EXPECT_FALSE(model_->sharedLineGroupsPresent.Get());

  auto& phone = app_controls::phoneFacts();
  app_controls::callingModuleFacts().sipFeatureEnabled = true;
  VLSipCallerIDList list;
  // The second entry has no number and gets no row. The other two differ in the extension: "12"
  // against an empty one.
  list.userCallerIDs = {{"+1 555 0100", "12"}, {std::nullopt, "13"}, {"+1 555 0199", ""}};
  list.cqCallerIDs = {{"+1 555 0300", ""}};
  phone.callerIDs = list;
  // A selection stored under a number has to be picked up by the row built for it; the other row
  // has none and starts at 0.
  model_->setSelectedRingtoneIndexForTesting("+1 555 0199", 4);
  // Drops whatever the phone-off update logged, so that what follows counts the second update
  // alone.
  log.clear();
  Tab::updateIncomingCallRingtoneSettings();
  auto built = model_->callerIdRingtones.Get();
  ASSERT_EQ(built.size(), 2u);
  auto first = built[0].get<Model::RingtoneData>(), second = built[1].get<Model::RingtoneData>();
  // An extension selects the extension label, and an empty one selects the direct number label.
  // Both are followed by the number.
  EXPECT_EQ(first.displayName, "LN_Phone_Setting_Extension_Txt_166156 +1 555 0100");
  EXPECT_EQ(second.displayName, "LN_Setting_Phone_DirectNum_Txt_31438 +1 555 0199");
  EXPECT_EQ(first.selectedIndex.Get(), 0);
  EXPECT_EQ(second.selectedIndex.Get(), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"rows"}));  // already empty, so only the new list
  EXPECT_TRUE(model_->phoneAndHelperPresent.Get());
  EXPECT_FALSE(model_->sharedLineGroupsPresent.Get());
  // The one call queue caller id makes this true; the shared line lists were left empty, so their
  // flags stay false.
  EXPECT_TRUE(model_->callQueuesPresent.Get());
  EXPECT_FALSE(model_->sharedLineAppearancesPresent.Get());
  model_->callerIdRingtones.RemoveObserver(&rows);
}

TEST_F(NotificationTabTest, FocusControlAndCounts) {
  auto& phone = app_controls::phoneFacts();
  // The first four fields go into the simulated hosts, and the last two are what the model should
  // show.
  struct Case {
    bool cloudPBX, focus;
    std::int32_t blockType;
    bool flag;
    bool available;
    int choice;
  };
  // The control needs both the cloud phone system and the focus setting, so the first and third
  // cases, with one of them off, are unavailable. Block type 1 gives choice 0, while 0 and 2 give
  // choice 1, the reverse of what event 228 sends.
  for (const auto& c : std::vector<Case>{
           {false, true, 1, true, false, 0}, {true, true, 0, false, true, 1}, {true, false, 2, true, false, 1}}) {
    app_controls::callingModuleFacts().cloudPBXEnable = c.cloudPBX;
    phone.focusControl = c.focus;
    phone.blockType = c.blockType;
    phone.blockFlag = c.flag;
    tab_->updateIncomingCallFocusControl();
    EXPECT_EQ(model_->focusControlAvailable.Get(), c.available);
    EXPECT_EQ(model_->incomingCallBlockChoice.Get(), c.choice);
    // The model stores the opposite of the phone's flag.
    EXPECT_EQ(model_->incomingCallBlockFlagNegated.Get(), !c.flag);
  }

  auto& facts = app_controls::notificationHelperState();
  facts.keywordCount = 3;
  facts.exceptionGroupCount = 4;
  facts.exceptionContactCount = 5;
  Tab::updateNotificationCounts();
  EXPECT_EQ(model_->keywordCount.Get(), 3);
  EXPECT_EQ(model_->exceptionGroupCount.Get(), 4);
  EXPECT_EQ(model_->exceptionContactCount.Get(), 5);
  EXPECT_TRUE(model_->keywordCountReady.Get());
  // When the helper goes away the last counts stay in the model, and the ready flags alone say
  // that they no longer hold.
  app_controls::setNotificationHelperPresent(false);
  Tab::updateNotificationCounts();
  EXPECT_EQ(model_->keywordCount.Get(), 3);
  EXPECT_FALSE(model_->keywordCountReady.Get());
  EXPECT_FALSE(model_->exceptionGroupCountReady.Get());
  EXPECT_FALSE(model_->exceptionContactCountReady.Get());
}

TEST_F(NotificationTabTest, ObserversAreAddedOncePerCleanUpCycle) {
  auto& center = NSNotificationCenter::defaultCenter();
  // Others may already observe this name, so the checks are relative to this count.
  auto before = center.observerCount("kVQSettingGroupNotification");
  tab_->addObservers();
  tab_->addObservers();
  EXPECT_EQ(center.observerCount("kVQSettingGroupNotification"), before + 1);
  app_controls::notificationHelperState().keywordCount = 8;
  // Shows that the observers work and are not merely counted: the notice makes the tab fetch the
  // new keyword count.
  center.postNotificationName("kVLNotiKeywordsSettingChanged");
  EXPECT_EQ(model_->keywordCount.Get(), 8);
  // Clean-up also resets the tab's own mark. If it stayed set, the next addObservers() would do
  // nothing.
  tab_->cleanUp();
  EXPECT_EQ(center.observerCount("kVQSettingGroupNotification"), before);
  EXPECT_FALSE(tab_->observersAdded());
  tab_->addObservers();
  EXPECT_EQ(center.observerCount("kVQSettingGroupNotification"), before + 1);
}

// Adds a built page to the tab. The base set-up has to run first, because it fetches the tab that
// creates the page.
class NotificationPageTest : public NotificationTabTest {
 protected:
  void SetUp() override {
    NotificationTabTest::SetUp();
    tab_->createItem();
    page_ = tab_->settingItem();
  }
  std::shared_ptr<VLSettingNotificationViewController> page_;
};

TEST_F(NotificationPageTest, FailureToastOnlyWhileShownAndOneAtATime) {
  auto coordinator = VLSettingMgr::shared()->toastCoordinator();
  // Posts the failure to whoever is registered for the helper's events, on the thread that calls
  // it.
  auto failed = [] {
    VLRouterCenter::shared().posterForProtocol<VLSettingRingToneHelperEvent>().post(
        [](VLSettingRingToneHelperEvent& t) { t.onRingtoneDownloadDidFailed(); });
  };
  // The page exists but has not appeared, so the failure goes unnoticed.
  failed();
  EXPECT_FALSE(coordinator->fetchToastWithIdentifier("kSettingRingtonesDownloadFailed"));
  page_->viewWillAppear();
  page_->viewDidAppear();
  std::thread(failed).join();  // the updater's callback may come from elsewhere
  // The other thread has finished, yet there is no toast: the page defers the work to the main
  // queue, which has not run.
  EXPECT_FALSE(coordinator->fetchToastWithIdentifier("kSettingRingtonesDownloadFailed"));
  env.runUntilIdle();
  failed();
  std::size_t shown = 0;
  // Looking up by identifier would find one toast even if there were two, so the matches are
  // counted.
  for (const auto& toast : coordinator->toasts()) shown += toast->identifier() == "kSettingRingtonesDownloadFailed";
  EXPECT_EQ(shown, 1u);
  auto toast = coordinator->fetchToastWithIdentifier("kSettingRingtonesDownloadFailed");
  EXPECT_EQ(toast->type(), VLToastTypeWarning);
  EXPECT_EQ(toast->actionName(), "Retry");
  EXPECT_TRUE(toast->alwaysShowCloseButton());
  // Leaving the page takes the toast down with it.
  page_->viewWillDisappear();
  EXPECT_FALSE(coordinator->fetchToastWithIdentifier("kSettingRingtonesDownloadFailed"));
}

TEST_F(NotificationPageTest, ShownPageFillsTheModelAndRelaysEventsToIt) {
  // Set before the page appears, because it fills the model from the helper at that point.
  app_controls::notificationHelperState().inCallNotification = true;
  app_controls::notificationHelperState().keywordCount = 2;
  page_->viewWillAppear();
  page_->viewDidAppear();
  EXPECT_TRUE(model_->inCallNotificationChecked.Get());
  EXPECT_TRUE(model_->notificationHelperPresent.Get());
  EXPECT_EQ(model_->keywordCount.Get(), 2);
  EXPECT_TRUE(tab_->observersAdded());
  auto calls = app_controls::notificationHelperCalls();
  // The helper hears of the page first and is then asked for the do-not-disturb settings.
  EXPECT_EQ(calls, (std::vector<std::string>{"pageWillAppear", "initDNDSettings"}));

  // Each delivery runs on its own thread and is joined, so all of them have been made before the
  // main queue runs, and in a known order.
  auto post = [](auto deliver) { std::thread([&] { deliver(); }).join(); };
  post([] { app_controls::postDeviceStatus(0, 7, 9); });
  post([] { app_controls::postDeviceStatus(3, 1, 2); });
  post([] {
    VLRouterCenter::shared().posterForProtocol<VLPSAudioStatusProtocol>().post([](VLPSAudioStatusProtocol& t) {
      // Two of the three must be dropped: the first has kind 2, and the second has kind 1 but an
      // empty path.
      t.psPlayRingToneSeriallyStopped(2, "/ring/other.mp3");
      t.psPlayRingToneSeriallyStopped(1, "");
      t.psPlayRingToneSeriallyStopped(1, "/ring/bell.mp3");
    });
  });
  post([] {
    VLRouterCenter::shared().posterForProtocol<VLVoiceNotesProtocol>().post(
        [](VLVoiceNotesProtocol& t) { t.onVoiceNotesSettingChanged(); });
  });
  env.runUntilIdle();
  auto modelCalls = model_->callsForTesting();
  auto has = [&](const std::string& call) { return std::count(modelCalls.begin(), modelCalls.end(), call); };
  EXPECT_EQ(has("OnAudioDeviceStatusChanged 0 7 9"), 1);
  EXPECT_EQ(has("OnAudioDeviceStatusChanged 3 1 2"), 1);
  EXPECT_EQ(has("OnRingtonePlaybackStopped /ring/bell.mp3"), 1);
  EXPECT_EQ(has("OnRingtonePlaybackStopped /ring/other.mp3") + has("OnRingtonePlaybackStopped "), 0);
  EXPECT_EQ(has("UpdateOsRecordingSetting"), 1);
  calls = app_controls::notificationHelperCalls();
  // Both device reports reach the model, but of the two only the one with first value 0 goes on to
  // the helper, without that value.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "onAudioPlayChanged 7 9"), 1);
  // The two calls from appearing and this one make three, so nothing else reached the helper.
  EXPECT_EQ(calls.size(), 3u);

  // Disappearing deselects the panel in the model and ends the relay, so the device report that
  // follows must leave no trace.
  page_->viewWillDisappear();
  app_controls::postDeviceStatus(0, 1, 1);
  env.runUntilIdle();
  modelCalls = model_->callsForTesting();
  EXPECT_EQ(std::count(modelCalls.begin(), modelCalls.end(), "OnUnSelect"), 1);
  EXPECT_EQ(std::count(modelCalls.begin(), modelCalls.end(), "OnAudioDeviceStatusChanged 0 1 1"), 0);

  // Shown again: filled again, observers not added twice.
  auto& center = NSNotificationCenter::defaultCenter();
  // Counted while the page is hidden. An equal count after the next show means that the observers
  // were neither dropped on hiding nor added twice.
  auto observers = center.observerCount("kVQSettingGroupNotification");
  page_->viewWillAppear();
  page_->viewDidAppear();
  EXPECT_EQ(center.observerCount("kVQSettingGroupNotification"), observers);
}

TEST_F(NotificationPageTest, BuildingThePanelChecksTheRingtoneBundleEachTime) {
  NSProcessInfo::setOperatingSystemVersionForTesting(NSOperatingSystemVersion{10, 15, 7});
  page_->viewWillAppear();
  EXPECT_TRUE(model_->systemOlderThan11.Get());
  // The first build may check more than once, so the number is kept as a baseline instead of being
  // fixed.
  auto checks = app_controls::ringtoneChecks().size();
  EXPECT_GE(checks, 1u);
  page_->viewWillAppear();  // already built
  EXPECT_EQ(app_controls::ringtoneChecks().size(), checks);
  // Clean-up discards the built panel. Without it the next appearance would build nothing, and the
  // new system version would not be read.
  page_->cleanUp();
  NSProcessInfo::setOperatingSystemVersionForTesting(NSOperatingSystemVersion{11, 0, 0});
  page_->viewWillAppear();
  EXPECT_FALSE(model_->systemOlderThan11.Get());
  EXPECT_EQ(app_controls::ringtoneChecks().size(), checks + 1);
  NSProcessInfo::resetForTesting();
}

// The page's panel is the engine's custom view around the notifications
// panel; its deep links scroll the notification scroll view, exactly.
TEST_F(NotificationPageTest, PanelIsACustomViewAndDeepLinksScrollTheirViews) {
  page_->viewWillAppear();
  auto root = page_->DunlinView();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->viewType(), vui::kCustomViewType);
  // The cast gives null for any other kind of root node, and the assertion stops the test before
  // the name is read.
  auto panel = std::dynamic_pointer_cast<SettingPanelNode>(root->rootNode());
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->panelName(), "SettingPanelNotifications");

  // Clears what showing the page may have recorded, so the lists below come from the links alone.
  dunlin_controls::clearRecords();
  // Six links lead to three scroll requests and one jump to the top, so not every link moves the
  // view. "autodnd" and "AutoDND" are both tried because the match is exact.
  for (const char* link : {"autodnd", "notiringtone", "desktopnotification", "AutoDND", "assistant", ""}) {
    page_->setDeeplinkID(link);
    page_->navigateToDeeplink();
  }
  using Scroll = dunlin_controls::ScrollRequest;
  EXPECT_EQ(dunlin_controls::scrollRequests(),
            (std::vector<Scroll>{{"notification.scrollView", "noti.dndView", true},
                                 {"notification.scrollView", "noti.ringtoneView", true},
                                 {"notification.scrollView", "noti.autoDetectedVoiceActivityView", true}}));
  EXPECT_EQ(dunlin_controls::scrolledToTop(), std::vector<std::string>{"notification.scrollView"});
}

TEST_F(NotificationPageTest, RingtoneSettingsChangeRebuildsRowsOnlyWhileShown) {
  app_controls::callingModuleFacts().sipFeatureEnabled = true;
  // One caller id with a number and no extension, enough for exactly one row.
  app_controls::phoneFacts().callerIDs = VLSipCallerIDList{{{"+1 555 0100", ""}}, {}, {}, {}};
  auto post = [] {
    VLRouterCenter::shared().posterForProtocol<VLSIPCallHelperProtocol>().post(
        [](VLSIPCallHelperProtocol& t) { t.onReceiveCallSettingUpdated(true); });
  };
  // The page has not appeared yet, so this notice must leave the list empty.
  post();
  env.runUntilIdle();
  EXPECT_TRUE(model_->callerIdRingtones.Get().empty());
  page_->viewWillAppear();
  page_->viewDidAppear();
  // Appearing may already have built the row. Emptying the list means that the one row checked at
  // the end has to come from the second notice.
  model_->callerIdRingtones.Set({}, true);
  post();
  env.runUntilIdle();
  EXPECT_EQ(model_->callerIdRingtones.Get().size(), 1u);
}

}  // namespace
