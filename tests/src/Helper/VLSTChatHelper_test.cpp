/*
 * Tests the chat settings helper against simulated services: a setting is written through the
 * helper, then read back from the helper, the backing store, and the notifications, tracker events
 * or panel model it should reach. The stores, the tracker and CHiveChatSettingDataModel are
 * global, and several tests change them directly to imitate a change made elsewhere. Mirroring
 * into the panel model is done by the helper's shared instance, so tests that check it call
 * shared() before writing. Asynchronous clean-up is driven by running the main run loop until it
 * is idle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLBuddyProfileCardProtocol.h"
#include "App/VLChatUIInterfaceProtocol.h"
#include "App/VLSidebarLeftTabProtcol.h"
#include "App/VLTranslationManagerProtocol.h"
#include "AppKit/NSWindow.h"
#include "Curlew/CHiveChatSettingDataModel.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSUserDefaults.h"
#include "Helper/VLSTChatHelper.h"
#include "Plover/PolicyStore.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingsServiceClient/VLPSAppMgr.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLPopupAlertViewController.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLToast.h"
#include "Wren/VLThreadDataProvider.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {
using Notify = app_controls::NotificationSettingFacts;

class ChatHelperTest : public VeltModuleTest {
 protected:
  // Every notification posted, by name, with its user info.
  void listen(const std::string& name) {
    // The fixture is the observer key, so one removeObserver call drops whatever listen
    // registered, however many names were added.
    NSNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this, name](const NSNotification& n) {
      // Stored as the name, a space and the user info as JSON. A notification without user info
      // therefore leaves a trailing space, as in "MuteNotifications ".
      posted.push_back(name + " " + (n.userInfo.is_null() ? "" : n.userInfo.dump()));
    });
  }
  void TearDown() override {
    // The notification center is shared and the callbacks capture this fixture, so they have to go
    // before the fixture is destroyed; otherwise a later post would call into a dead object.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    VeltModuleTest::TearDown();
  }
  // Returns the live store by reference, so a test can both inspect what was written and plant
  // values or failures.
  static Notify& store() { return app_controls::notificationSettings(); }
  static std::int32_t policyInt(vpref::vPolicyId id) {
    // The query's own result is not checked, so 0 means either a stored 0 or that nothing was
    // read.
    std::int32_t v = 0;
    Bsk::QueryInt32PolicyValueFromMemory(id, v);
    return v;
  }

  std::vector<std::string> posted;
};
}  // namespace

TEST_F(ChatHelperTest, BounceStatusAndLinkPreviewRoundTripsReachTheAppBridge) {
  listen("BounceApplicationSetting");
  VLSTChatHelper::onBounce(true, 1);
  // One integer carries both the switch and the choice: 3 reads as on with index 1, and 1 as off
  // with index 1. Turning bounce off therefore keeps the chosen index.
  EXPECT_EQ(NSUserDefaults::standardUserDefaults().integerForKey("BounceApplicationSetting"), 3);
  EXPECT_TRUE(VLSTChatHelper::isBounceOn());
  EXPECT_EQ(VLSTChatHelper::indexOfBounce(), 1);
  VLSTChatHelper::onBounce(false, 1);
  EXPECT_FALSE(VLSTChatHelper::isBounceOn());
  EXPECT_EQ(VLSTChatHelper::indexOfBounce(), 1);
  EXPECT_EQ(posted, (std::vector<std::string>{"BounceApplicationSetting {\"BounceType\":3}",
                                              "BounceApplicationSetting {\"BounceType\":1}"}));

  // The earlier value, which the tracked event has to report as "5".
  app_controls::ptAppFacts().goIdleInMinutes = 5;
  VLSTChatHelper::onChangeStatus(0);
  EXPECT_EQ(policyInt(481), 15);
  VLSTChatHelper::onLinkPreview(true);
  EXPECT_TRUE(VLSTChatHelper::isLinkPreviewOn());
  VLSTChatHelper::onGeneralSettingUpdate(100);  // no such setting: nothing sent
  // The two bridge events appear in the order of the calls, and the unknown setting 100 added none
  // between or after them.
  EXPECT_EQ(app_controls::appBridgeEvents(),
            (std::vector<std::string>{"{1, {\"func\":8,\"goIdleInMinutes\":15}, DLEv_Ntf_GeneralSettingUpdate, 0}",
                                      "{1, {\"func\":7,\"showLinkPreview\":true}, DLEv_Ntf_GeneralSettingUpdate, 0}"}));
  // The status change reports the minutes passed in, before 0 becomes 15.
  auto events = app_controls::tracker()->events();
  // Searched for by setting name, because the tracker also receives events from other settings
  // changed in this test.
  auto status = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["settingName"] == 77; });
  ASSERT_NE(status, events.end());
  EXPECT_EQ((*status)["oldValue"], "5");
  EXPECT_EQ((*status)["newValue"], "0");
  EXPECT_EQ((*status)["subcategory"], 15);

  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::DeepLinkHandler, false);
  VLSTChatHelper::onLinkPreview(false);
  // Without the deep link handler the change is not sent, so the count stays at 2.
  EXPECT_EQ(app_controls::appBridgeEvents().size(), 2u);
}

TEST_F(ChatHelperTest, OptionsReadTheirDefaultsWithoutTheManagerOrOnAFailedQuery) {
  // The first pass has no manager at all; the second has one whose queries fail. Both must lead to
  // the same defaults.
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing);
    app_controls::setPTAppSourcePresent(app_controls::PTAppSource::NotificationSettingMgr, !missing);
    store().queriesFail = !missing;
    // The one option here whose default is not all false, so returning empty flags on failure
    // would be wrong for it.
    EXPECT_EQ(VLSTChatHelper::settingOptionWithStartAtFirstUnreadForChannels(),
              (VLChatSettingOptionFlags{false, true, false, false, false}));
    EXPECT_EQ(VLSTChatHelper::settingOptionWithShowUnreadForChannels(), VLChatSettingOptionFlags{});
    EXPECT_EQ(VLSTChatHelper::settingOptionWithShowUnreadForCMCs(), VLChatSettingOptionFlags{});
    EXPECT_EQ(VLSTChatHelper::receiveNotifyMessagesType(), 1);
    EXPECT_EQ(VLSTChatHelper::indexOfWhenViewingUnread(), 0);
  }
  // The loop leaves the queries failing, so they have to be repaired before stored values can be
  // read.
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::NotificationSettingMgr, true);
  store().queriesFail = false;
  struct Case {
    std::int32_t mode, subMode;
    std::int64_t type;
  };
  // The sub-mode matters only under mode 1, where 4 gives type 1 and 3 gives type 0. Mode 0 with
  // sub-mode 4 still gives 0, and so does the unknown mode 5.
  for (const auto& c : {Case{2, 0, 2}, Case{1, 4, 1}, Case{1, 3, 0}, Case{0, 4, 0}, Case{5, 0, 0}}) {
    store().options[7] = {0, 1, 1, 1, c.mode, c.subMode};
    EXPECT_EQ(VLSTChatHelper::receiveNotifyMessagesType(), c.type) << c.mode << " " << c.subMode;
  }
  store().options[3] = {1, 1, 1, 1, 0, 0};
  VLSTChatHelper::onWhenViewingUnread(1);
  // The panel's index and the stored mode differ: index 1 is kept as mode 2 and must be translated
  // back to 1 when read.
  EXPECT_EQ(store().options[3].hintLineMode, 2);
  EXPECT_EQ(VLSTChatHelper::indexOfWhenViewingUnread(), 1);
}

// A sidebar write is announced whatever the manager answered; the shared
// instance mirrors it into the chat panel, with the writer's notify flag.
TEST_F(ChatHelperTest, SidebarOptionsAreWrittenAnnouncedAndMirrored) {
  auto* model = CHiveChatSettingDataModel::GetInstance();
  // Called for its effect: the shared instance is what carries writes into the model, so it has to
  // exist before the first one.
  VLSTChatHelper::shared();
  listen("kVQSettingSidebarConfigurationChanged");
  VLSTChatHelper::onOneSectionOpened(0);
  EXPECT_EQ(VLSTChatHelper::indexOfOneSectionOpened(), 0);
  EXPECT_EQ(model->oneSectionOpenedIndex.Get(), 0);

  VLSTChatHelper::onSeparateChatsAndChannels(1, true);
  EXPECT_EQ(model->separateChatsAndChannelsIndex.updatesForTesting().back().flag, true);
  // A mandatory option is still written below, but it reads as not enabled, so the panel must not
  // offer it for change.
  store().sidebar[6].mandatory = 1;
  VLSTChatHelper::onSeparateChatsAndChannels(2, false);  // only 1 means separate
  // The index 2 passed in is not stored as it is; anything but 1 ends up as 0 in the store and in
  // the model.
  EXPECT_EQ(store().sidebar[6].value, 0);
  EXPECT_FALSE(VLSTChatHelper::isEnableSeparateChatsAndChannels());
  using Update = vui::StateUpdate<int>;
  // Each update holds the value first and the writer's notify flag second: 1 with true, then 0
  // with false.
  EXPECT_EQ(model->separateChatsAndChannelsIndex.updatesForTesting(),
            (std::vector<Update>{{1, true, true}, {0, false, true}}));
  EXPECT_EQ(model->separateChatsAndChannelsEnabled.updatesForTesting().back(),
            (vui::StateUpdate<bool>{false, false, true}));

  store().sidebarWriteResult = 0;
  EXPECT_FALSE(VLSTChatHelper::setSidebarConfigurationOptionWithType(5, true, true));
  // The refused write returned false but was still posted, with its own type and notify flag.
  EXPECT_EQ(posted.back(), "kVQSettingSidebarConfigurationChanged {\"notify\":1,\"type\":5}");
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::NotificationSettingMgr, false);
  EXPECT_FALSE(VLSTChatHelper::setSidebarConfigurationOptionWithType(5, true, true));
  // Four posts: the section write, the two separate-chats writes and the refused one. The call
  // without a manager adds nothing.
  EXPECT_EQ(posted.size(), 4u);  // no manager: no announcement
}

TEST_F(ChatHelperTest, TabCountTypesReadBackAsTheIndexWritten) {
  auto bar = app_controls::sidebarLeftTab();
  for (std::int32_t index : {0, 1, 2}) {
    VLSTChatHelper::onTabCountType(index, "chat");
    EXPECT_EQ(VLSTChatHelper::getTabCountTypeWithIdentifier("chat"), index);
  }
  // Index 2 is kept by the side bar as type 4, so indexes and stored types must not be mixed up.
  EXPECT_EQ(bar->getTabCountTypeWithTabIdentifier("chat"), 4);
  EXPECT_EQ(bar->badgeChanges.size(), 3u);
  bar->setTabCountTypeWithTabIdentifier("phone", 2);
  // A raw type of 2, written past the helper, reads as index 0 and not as index 2.
  EXPECT_EQ(VLSTChatHelper::getTabCountTypeWithIdentifier("phone"), 0);

  // The side bar's listeners refresh the separate-chats states.
  auto* model = CHiveChatSettingDataModel::GetInstance();
  VLSTChatHelper::shared();
  // Changed directly in the store, so no notification goes out and the model can learn of it only
  // through the side bar's update below.
  store().sidebar[6].value = 1;
  bar->fireAllTabInfoUpdated();
  EXPECT_EQ(model->separateChatsAndChannelsIndex.Get(), 1);
  EXPECT_TRUE(model->separateChatsAndChannelsEnabled.Get());
}

TEST_F(ChatHelperTest, MuteInCallWritesOnlyAfterAReadAndIsAnnounced) {
  listen("MuteNotifications");
  VLSTChatHelper::onMuteNoti(true);
  EXPECT_EQ(store().inCallMute, 1);
  store().inCallMuteReadFails = true;
  // The current value cannot be read, so the helper reports failure and leaves the stored 1 alone
  // instead of overwriting it blindly.
  EXPECT_FALSE(VLSTChatHelper::settingMuteNoticeInCall(false));
  EXPECT_EQ(store().inCallMute, 1);
  // Only the successful change was announced.
  EXPECT_EQ(posted, std::vector<std::string>{"MuteNotifications "});
}

namespace {
// Session folders under a temporary home: "<id>/name" holds the display name.
void makeSession(const std::filesystem::path& home, const std::string& id, const std::string& name, std::size_t bytes) {
  std::filesystem::create_directories(home / id);
  // An empty name creates no name file, which is how a session without a display name is imitated.
  // The stream is a temporary, so the file is closed and complete by the end of the statement.
  if (!name.empty()) std::ofstream(home / id / "name") << name;
  std::ofstream(home / id / "data.bin") << std::string(bytes, 'x');
}
}  // namespace

TEST_F(ChatHelperTest, StorageIsListedFromTheSessionFoldersAndAnErrorGivesAnEmptyList) {
  auto ui = app_controls::chatUI();
  ui->home = env.tempDirectory() / "chats";
  makeSession(ui->home, "a-session", "Design team", 100);
  makeSession(ui->home, "b-session", "", 10);
  std::vector<ChatChannelStorageData> listed;
  VLSTChatHelper::loadChatStorageDataWithCompletion([&](const auto& sessions) { listed = sessions; });
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].displayName, "Design team");
  EXPECT_EQ(listed[0].sizeInBytes, 100u + 11u);  // the data and the name file
  // With no name file the listing falls back to the string key for unavailable sessions.
  EXPECT_EQ(listed[1].displayName, "LN_IM_UnAvailableSessions_1112724");
  EXPECT_EQ(listed[1].folderPaths, std::vector<std::string>{(ui->home / "b-session").string()});

  ui->failListing = true;
  // Filled with stale entries first, so an empty result proves that the completion ran with an
  // empty list and was not merely skipped.
  listed.resize(5);
  VLSTChatHelper::loadChatStorageDataWithCompletion([&](const auto& sessions) { listed = sessions; });
  EXPECT_TRUE(listed.empty());
  VLSTChatHelper::loadChatStorageDataWithCompletion(nullptr);  // no completion: skipped
}

// The four ends of a clean-up: no path, an error, success, neither. Each
// resets the running flag and the progress text and answers the caller.
TEST_F(ChatHelperTest, EveryCleanUpOutcomeAnswersTheCallerAndResetsTheState) {
  auto ui = app_controls::chatUI();
  ui->home = env.tempDirectory() / "chats";
  for (const char* id : {"s1", "s2", "s3"}) makeSession(ui->home, id, id, 2000);
  std::vector<ChatChannelStorageData> sessions;
  VLSTChatHelper::loadChatStorageDataWithCompletion([&](const auto& s) { sessions = s; });
  auto* model = CHiveChatSettingDataModel::GetInstance();
  struct Answer {
    // Keeps "answered with a failure" apart from "never answered", which the success flag alone
    // could not do.
    bool called = false, success = false;
    std::optional<std::string> size;
  };
  auto clean = [&](const std::vector<ChatChannelStorageData>& which) {
    Answer answer;
    // Starts from the running state, so finding it false afterwards shows that the outcome reset
    // it.
    model->cleanupRunning.Set(true, false);
    // The byte count is given by the caller and is not measured from the folders, which hold only
    // about 2000 bytes each.
    VLSTChatHelper::cleanupChatStorageForSessions(which, 1500000, [&](bool success, const auto& size) {
      answer = {true, success, size};
    });
    // Runs whatever the clean-up queued on the main loop. The completion captures a local by
    // reference, so it must have run before this lambda returns.
    NSRunLoop::mainRunLoop().runUntilIdle();
    EXPECT_FALSE(model->cleanupRunning.Get());
    EXPECT_EQ(model->cleanupProgressText.Get(), "");
    return answer;
  };

  ChatChannelStorageData empty;
  // A session whose only folder path is empty leaves nothing to delete, and the caller must still
  // be told.
  empty.folderPaths = {""};
  auto none = clean({empty});
  EXPECT_TRUE(none.called);
  EXPECT_FALSE(none.success);

  ui->cleanOutcome = SimulatedChatUI::CleanOutcome::Error;
  auto failed = clean(sessions);
  EXPECT_FALSE(failed.success);
  EXPECT_FALSE(failed.size);

  // The clean-up ends with neither an error nor a success; the helper has to treat that as a
  // failure.
  ui->cleanOutcome = SimulatedChatUI::CleanOutcome::Neither;
  auto neither = clean({sessions[0]});
  EXPECT_TRUE(neither.called);  // answered, not left waiting
  EXPECT_FALSE(neither.success);

  ui->cleanOutcome = SimulatedChatUI::CleanOutcome::Success;
  auto done = clean({sessions[1], sessions[2]});
  EXPECT_TRUE(done.success);
  // Formatted from the 1500000 passed in, in decimal units: 1500000 / 1000000 = 1.5.
  EXPECT_EQ(done.size, "1.5 MB");
  EXPECT_FALSE(std::filesystem::exists(ui->home / "s3"));
  // The recorded updates are searched because the text itself is already reset to empty by the
  // time the clean-up has finished.
  auto progress = model->cleanupProgressText.updatesForTesting();
  EXPECT_NE(
      std::find_if(progress.begin(), progress.end(),
                   [](const auto& u) { return u.value.find("LN_IM_Settings_DeletingProgress") != std::string::npos; }),
      progress.end());
  auto toasts = VLSettingMgr::shared()->toastCoordinator();
  ASSERT_TRUE(toasts);
  auto toast = toasts->fetchToastWithIdentifier("chat_storage_cleanup_success");
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->remainDuration(), 4.0);
  // The text shown in the toast is also the last one spoken, so users of speech output get the
  // same message.
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting().back(), toast->information());
}

TEST_F(ChatHelperTest, TranslationListsNativeNamesInTheOrderOfTheSortedCodes) {
  EXPECT_EQ(VLSTChatHelper::supportedLanguages(),
            (std::vector<std::string>{"Deutsch", "English", "Español", "Français", "日本語", "简体中文"}));
  EXPECT_EQ(VLSTChatHelper::indexOfTranslationTargetLanguage(), 0);  // none chosen
  // Six languages are listed, so the last valid index is 5.
  VLSTChatHelper::onTranslationTargetLanguage(6);                    // out of range: nothing
  EXPECT_FALSE(app_controls::translationManager()->target);
  VLSTChatHelper::onTranslationTargetLanguage(3);
  EXPECT_EQ(app_controls::translationManager()->target, "fr");
  EXPECT_EQ(VLSTChatHelper::indexOfTranslationTargetLanguage(), 3);
  // A stored code that is not in the list gives index 0, the same as when no language is chosen.
  app_controls::translationManager()->target = "xx";  // not listed
  EXPECT_EQ(VLSTChatHelper::indexOfTranslationTargetLanguage(), 0);
  auto events = app_controls::tracker()->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["fields"], (nlohmann::json{303, 61, 75, 104, 168, 19}));
}

// Confirming the restart writes the sort type and restarts; any other button
// turns the panel's box back to the stored choice and writes nothing.
TEST_F(ChatHelperTest, TheDropThreadAlertRestartsOnConfirmAndOtherwiseTurnsTheBoxBack) {
  auto helper = VLSTChatHelper::shared();
  auto* model = CHiveChatSettingDataModel::GetInstance();
  // Sort type 1 is the state in which threads are not dropped, so the box starts unchecked.
  wren_controls::threads().current = 1;
  helper->onDropThread(true);
  auto alert = helper->alertViewController();
  EXPECT_EQ(alert->confirmTitle(), "LN_DropSetting_RestartVelt_89735");
  // Button 0 is the confirming one; 1 stands for any other way of closing the alert.
  alert->pressButtonForTesting(1);
  EXPECT_EQ(policyInt(719), 0);
  EXPECT_FALSE(model->dropThread.Get());  // sort type 1: not dropped
  // The model held false all along, so setting it back to false records no update.
  EXPECT_EQ(model->dropThread.updatesForTesting().size(), 0u);

  helper->onDropThread(true);
  EXPECT_EQ(helper->alertViewController(), alert);  // reused
  alert->pressButtonForTesting(0);
  EXPECT_EQ(alert->dismissCount(), 1);
  EXPECT_EQ(app_controls::applicationRestarts(), 1);
  EXPECT_EQ(wren_controls::threads().pending, 0u);
  // The pending type 0 written on confirm decides the answer, although the current type is still
  // 1.
  EXPECT_TRUE(VLSTChatHelper::isDropThread());

  wren_controls::threads().defaultPresent = false;
  // With no default thread provider to ask, the type reads as 0.
  EXPECT_EQ(VLSTChatHelper::getThreadSortTypeIfHavePending(), 0u);
}

// The user-name switch is the default scene's video setting; without the
// service or its video settings it reads NO.
TEST_F(ChatHelperTest, ShowUserNameIsAskedOfTheDefaultScenesVideoSettings) {
  EXPECT_FALSE(VLSTChatHelper::isEnableShowUserName());
  ps_controls::installSimulatedService();
  // The scene's application object has to exist before its settings can be asked. Even then the
  // switch reads NO until an answer is set.
  ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
  EXPECT_FALSE(VLSTChatHelper::isEnableShowUserName());
  ps_controls::setAnswer("IsShowUserNameEnabled", 1);
  EXPECT_TRUE(VLSTChatHelper::isEnableShowUserName());
  // The answer of 1 is still in place, so the change to NO comes from the missing video interface.
  ps_controls::setInterfaceAvailable("IPSVideoConfig", false);
  EXPECT_FALSE(VLSTChatHelper::isEnableShowUserName());
}

TEST_F(ChatHelperTest, BlockedUsersOpenOverTheKeyWindowAndAreTracked) {
  // A second window that is not key, so the check below shows that the key window was chosen and
  // not just the first one made.
  auto plain = NSWindow::make(NSMakeRect(0, 0, 300, 200), NSWindowStyleMaskTitled);
  auto key = NSWindow::make(NSMakeRect(0, 0, 300, 200), NSWindowStyleMaskTitled);
  key->makeKeyAndOrderFront();
  VLSTChatHelper::onManageBlockUser();
  VLSTChatHelper::dismissManageBlockUser();
  auto shown = app_controls::buddyProfileCard()->shownOver();
  // One entry after opening and dismissing, so dismissing does not show the card again.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], key);
  auto events = app_controls::tracker()->events();
  ASSERT_FALSE(events.empty());
  const auto& e = events.back();
  EXPECT_EQ(e["settingName"], 79);
  EXPECT_EQ(e["settingType"], 8);
  EXPECT_EQ(e["subcategory"], 15);
  // Opening the list changes no setting, so the event carries neither an old nor a new value.
  EXPECT_TRUE(e["oldValue"].is_null() && e["newValue"].is_null());
}
