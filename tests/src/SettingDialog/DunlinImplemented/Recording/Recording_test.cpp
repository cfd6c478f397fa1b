/*
 * These tests cover the recording page of the settings: the gate in front of the cloud storage
 * request, the values the tab pushes into the model, and the controller's handling of numbered
 * setting events. A simulated service supplies the gate's answers and records the calls made, so a
 * test can check their order. Events change stored settings or open panels, while the tab's update
 * copies stored values into the model. Storage records may arrive on another thread, and the main
 * queue has to run before the model shows them.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AppKit/NSWorkspace.h"
#include "Curlew/CSettingRecordingsDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Foundation/NSURL+Volume.h"
#include "Foundation/NSUserDefaults.h"
#include "Plover/CStringT.h"
#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"
#include "SettingDialog/DunlinImplemented/Recording/VLSettingRecordingTab.h"
#include "SettingDialog/SettingItemProtocol/Recording/VLRecordingSettingController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "ps/Controls.h"
#include "support/VeltModuleTest.h"

namespace {
// Bit 28 is 268435456. One less than that has bits 0 to 27 set and bit 28 clear, which the gate
// test uses as its closed case.
constexpr std::int64_t kCloudRecordingFlag = std::int64_t{1} << 28;

class RecordingTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    ps_controls::installSimulatedService();
  }
  // Sets the answers that let the gate pass. The extra low bit in the flags shows that the gate
  // looks for its own bit and does not compare the whole value.
  static void openGate() {
    ps_controls::setAnswer("GetFeatureFlags", kCloudRecordingFlag | 1);
    ps_controls::setAnswer("IsCloudRecordingEnabled", 1);
    ps_controls::setAnswer("IsCloudRecordingStorageHidden", 0);
  }
  // Adds one for each recorded event of that name, since the comparison yields 0 or 1.
  static int count(const std::string& event) {
    int n = 0;
    for (const auto& e : ps_controls::events()) n += e == event;
    return n;
  }
  // Sends one event by the route the controller offers for its origin. The same origin is also
  // stored in the parameter, so route and content agree.
  void send(std::uint32_t id, vui::any arg = {}, bool fromMeeting = false) {
    VUIClientSettingEventParam param{id, std::move(arg), fromMeeting};
    if (fromMeeting)
      controller->onSettingUIEventFromMeeting(&param);
    else
      controller->onSettingUIEvent(&param);
  }
  CSettingRecordingsDataModel& model() { return *CSettingRecordingsDataModel::GetInstance(); }

  std::shared_ptr<VLRecordingSettingController> controller = std::make_shared<VLRecordingSettingController>();
  std::shared_ptr<VLSettingRecordingTab> tab = VLSettingRecordingTab::shared();
};
}  // namespace

// The gate stops at the first test that fails. With bit 28 clear it makes one call, when not
// enabled two, and only a fully open gate goes on to request the storage record.
TEST_F(RecordingTest, TheGateAsksEachTestOnlyAfterTheOneBeforePassed) {
  struct Case {
    const char* name;
    std::int64_t flags, enabled, hidden;
    bool open;
    // The exact calls expected, in order, so a call made too early fails the case just as a
    // missing one does.
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"bit 28 clear", kCloudRecordingFlag - 1, 1, 0, false, {"GetFeatureFlags"}},
      {"not enabled", kCloudRecordingFlag, 0, 0, false, {"GetFeatureFlags", "IsCloudRecordingEnabled"}},
      {"storage hidden",
       kCloudRecordingFlag,
       1,
       1,
       false,
       {"GetFeatureFlags", "IsCloudRecordingEnabled", "IsCloudRecordingStorageHidden"}},
      {"open",
       kCloudRecordingFlag,
       1,
       0,
       true,
       {"GetFeatureFlags", "IsCloudRecordingEnabled", "IsCloudRecordingStorageHidden", "RequestUserCloudStorage"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ps_controls::setAnswer("GetFeatureFlags", c.flags);
    ps_controls::setAnswer("IsCloudRecordingEnabled", c.enabled);
    ps_controls::setAnswer("IsCloudRecordingStorageHidden", c.hidden);
    // The event log grows over all cases, so only entries after this position belong to the
    // current one. Calls that are not part of the gate are filtered out below.
    const auto before = ps_controls::events().size();
    controller->checkRecordCMRInfo();
    auto events = ps_controls::events();
    std::vector<std::string> asked;
    const std::set<std::string> gate = {"GetFeatureFlags", "IsCloudRecordingEnabled", "IsCloudRecordingStorageHidden",
                                        "RequestUserCloudStorage"};
    for (auto i = before; i < events.size(); ++i)
      if (gate.count(events[i])) asked.push_back(events[i]);
    EXPECT_EQ(asked, c.asked);
  }
  // No context: no request.
  ps_controls::setInterfaceAvailable("IPSContext", false);
  // The answers are still those of the open case, so the missing context alone can hold the
  // request back.
  const int requests = count("RequestUserCloudStorage");
  controller->checkRecordCMRInfo();
  EXPECT_EQ(count("RequestUserCloudStorage"), requests);
  EXPECT_FALSE(VLCloudRecordingGateOpen(nullptr));
}

// The cloud record needs two things to reach the model: it must have been delivered by the
// callback, and the gate must be open at that moment.
TEST_F(RecordingTest, UpdatePushesCloudStorageOnlyWhenFilledAndAllowed) {
  openGate();
  model().setHostFolderForTesting(env.tempDirectory().string());
  // An update fills the local path and free space even though no cloud record has come yet.
  tab->update();
  EXPECT_TRUE(model().cloudStorageUpdatesForTesting().empty());  // nothing delivered yet
  EXPECT_EQ(model().localStoragePath.Get(), env.tempDirectory().string());
  EXPECT_GT(model().localFreeSpace.Get(), 0u);
  EXPECT_FALSE(model().keepUnconvertedFiles.Get());

  // What the host's callback may lack changes nothing.
  tab->onCallbackUserCMRStorageInfo(nullptr);
  // An info without an entry comes first, then an entry holding a null pointer, then one of the
  // wrong type. None of them may count as a record.
  VLCMRStorageInfo info;
  tab->onCallbackUserCMRStorageInfo(&info);
  // The cast gives the entry the same pointer type as the real record further down, so this case
  // differs from it only by being null.
  info[kCMRStorage] = static_cast<const NB_webservice::CMRStorage_s*>(nullptr);
  tab->onCallbackUserCMRStorageInfo(&info);
  info[kCMRStorage] = std::string("not a record");
  tab->onCallbackUserCMRStorageInfo(&info);
  EXPECT_TRUE(model().cloudStorageUpdatesForTesting().empty());

  // A record from the host's thread is copied and reaches the model on the main thread.
  {
    // The record lives only in this block and is gone when the main queue runs. The 250 seen later
    // can therefore only come from a copy taken during the callback; keeping the pointer would
    // leave it dangling.
    NB_webservice::CMRStorage_s storage{1000, 250, 0};
    info[kCMRStorage] = static_cast<const NB_webservice::CMRStorage_s*>(&storage);
    std::thread host([&] { tab->onCallbackUserCMRStorageInfo(&info); });
    host.join();
  }
  env.runUntilIdle();
  auto updates = model().cloudStorageUpdatesForTesting();
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].first.used, 250);
  EXPECT_TRUE(updates[0].second);

  // A closed gate keeps the record back.
  ps_controls::setAnswer("IsCloudRecordingStorageHidden", 1);
  // The tab already received a record, and an open gate would push it again. The count staying at
  // one shows that the gate is asked anew on each update.
  tab->update();
  EXPECT_EQ(model().cloudStorageUpdatesForTesting().size(), 1u);
}

// Event 180 writes the setting to the defaults, and the model follows only on the tab's next
// update.
TEST_F(RecordingTest, KeepTemporaryFilesDefaultsToNoAndIsStoredAtOnce) {
  controller->refreshModelUI();
  EXPECT_FALSE(model().keepUnconvertedFiles.Get());
  EXPECT_FALSE(VLSettingRecordingTab::isSaveAllRecordTemporalFilesEnabled());

  send(180, true);
  // On disk at once, in the transcoder's suite.
  NSUserDefaults reread(VLRecordingTranscoderSuiteName());
  // Read through a second defaults object on the same suite, so the value cannot come from
  // something the controller holds in memory.
  EXPECT_TRUE(reread.boolForKey("SaveAllTempRecordFiles"));
  EXPECT_FALSE(model().keepUnconvertedFiles.Get());  // the event writes no model state
  tab->update();
  EXPECT_TRUE(model().keepUnconvertedFiles.Get());

  // The stored value was yes, so a no afterwards shows that the wrong type overwrites it and is
  // not simply ignored.
  send(180, std::string("yes"));  // another type reads NO
  EXPECT_FALSE(VLRecordingSettingController::isSaveAllRecordTemporalFilesEnabled());
}

TEST_F(RecordingTest, RevealOpensTheFolderInTheFileViewerUnlessThePathIsEmpty) {
  send(178, Bsk::CStringT<char>(""));
  send(178, std::string("/Users/ada/Recordings"));  // not the host's string type
  // The bytes FF and FE never occur in valid UTF-8, so this path cannot be turned into text and
  // nothing is revealed.
  send(178, Bsk::CStringT<char>(std::string("\xff\xfe")));
  EXPECT_TRUE(NSWorkspace::sharedWorkspace().fileViewerSelectionsForTesting().empty());
  send(178, Bsk::CStringT<char>("/Users/ada/Recordings"));
  // The recorded pair has the folder in its second place and an empty first one.
  EXPECT_EQ(NSWorkspace::sharedWorkspace().fileViewerSelectionsForTesting(),
            (std::vector<std::pair<std::string, std::string>>{{"", "/Users/ada/Recordings"}}));
}

TEST_F(RecordingTest, TheChooserWarnsAboutNetworkFoldersAndTakesOnlyAnOK) {
  const auto local = env.tempDirectory() / "local";
  const auto remote = env.tempDirectory() / "remote";
  std::filesystem::create_directories(local);
  std::filesystem::create_directories(remote);
  // Overrides the volume query for this folder, so a network folder can be tested on a local disk.
  NSURLSetVolumeIsLocalForTesting(remote, false);

  send(179, {}, true);  // from a meeting: no parent window
  auto panel = controller->recordOpenPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->sheetParentForTesting(), nullptr);
  EXPECT_FALSE(panel->canChooseFiles);
  EXPECT_TRUE(panel->canChooseDirectories);
  EXPECT_TRUE(panel->canCreateDirectories);
  EXPECT_FALSE(panel->allowsMultipleSelection);
  EXPECT_EQ(panel->title(), "Choose a new location...");
  EXPECT_EQ(panel->prompt, "Choose");

  panel->moveToDirectoryForTesting(remote);
  // The message is a warning only: OK stays enabled, and the end of the test takes this very
  // folder.
  EXPECT_EQ(panel->message(), "LN_Select_Record_Path_warning_30336");
  EXPECT_TRUE(panel->isOKButtonEnabled());
  panel->moveToDirectoryForTesting(local);
  EXPECT_EQ(panel->message(), "");
  NSURLSetVolumeIsLocalForTesting(remote, std::nullopt);  // a failed query clears the warning
  panel->moveToDirectoryForTesting(remote);
  EXPECT_EQ(panel->message(), "");
  NSURLSetVolumeIsLocalForTesting(remote, false);
  panel->moveToDirectoryForTesting(remote);

  // A folder was selected when the panel closed, so the empty path shows that the selection alone
  // does not write to the model.
  ASSERT_TRUE(panel->pressCancelForTesting());
  EXPECT_EQ(model().localStoragePath.Get(), "");
  EXPECT_FALSE(panel->isVisible());

  // From the Settings window: the same chooser, as a sheet of the window; a network folder is still taken.
  send(179);
  // The controller keeps one panel and uses it again, so the parent window must be set on each
  // opening: none from a meeting, the settings window here.
  EXPECT_EQ(controller->recordOpenPanel(), panel);
  EXPECT_EQ(panel->sheetParentForTesting(), VLSettingMgr::shared()->window());
  panel->moveToDirectoryForTesting(remote);
  ASSERT_TRUE(panel->pressOKForTesting());
  EXPECT_EQ(model().localStoragePath.Get(), remote.string());
}

TEST_F(RecordingTest, AdvancedModeIsOffOnEnteringAndLeaving) {
  controller->setVUIAdvanceMode(true);
  EXPECT_TRUE(controller->DunlinAdvanceMode());
  controller->initModule();
  EXPECT_FALSE(model().advancedMode.Get());
  EXPECT_EQ(model().refreshCountForTesting(), 1);
  // Switched on again because initModule has just cleared it; otherwise the check after
  // unInitModele would prove nothing.
  controller->setVUIAdvanceMode(true);
  controller->unInitModele();
  EXPECT_FALSE(controller->DunlinAdvanceMode());
}
