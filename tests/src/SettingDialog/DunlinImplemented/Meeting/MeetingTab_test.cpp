/*
 * Exercises the meeting settings tab inside a real settings manager, with fakes for the apps
 * platform, the virtual effects and the hot-key module, plus an in-memory store for SDK values.
 * The manager shows or closes the page, the tab copies platform data into the shared data model,
 * and panel events travel the other way to the fakes. The router connects the two sides, so the
 * fakes are registered before the manager starts up. Several checks compare the number of recorded
 * model calls to prove that an ignored input wrote nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "App/VLSpotsPTProtocol.h"
#include "App/VLVappPTProtocol.h"
#include "AppKit/NSWorkspace.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dunlin/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Plover/VeltSDKMemoryStore.h"
#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "support/VeltModuleTest.h"

namespace {

using nlohmann::json;
using AppData = CMeetingSettingDataModel::AppData;

// One object implements both interfaces and is registered under each, so either lookup reaches the
// same instance.
class FakeEffectsMgr : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  void closeVirtualEffectsWindow() override {}
};

// The apps platform: its apps, auto-open records and switches as the test
// sets them; it orders apps by their auto-open type, highest first.
class FakeVapp : public VLVappPTProtocol {
 public:
  bool getAutoOpenAppsFeatureEnable() override { return autoOpen; }
  json getInstallAppsList() override { return apps; }
  bool getAutoOpenAppsInfo(std::vector<velt_apps::AutoOpenAppInfo>* infos) override {
    *infos = records;
    return true;
  }
  // Sorts a copy and leaves the caller's list alone. The map pointer is dereferenced unchecked and
  // must not be null.
  json sortAutoOpenArray(const json& list, const std::map<std::string, velt_apps::AutoOpenAppInfo>* map) override {
    json sorted = list;
    auto type = [&](const json& app) {
      auto it = map->find(app.value("appid", ""));
      // An app without a record counts as type 0 and therefore sinks below those with a positive
      // type.
      return it == map->end() ? 0 : it->second.autoOpenType;
    };
    // A stable sort keeps apps of equal type in the platform's order, which makes the expected
    // lists predictable.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const json& a, const json& b) { return type(a) > type(b); });
    return sorted;
  }
  void setAutoOpenAppInfo(const std::string& appId, std::int32_t type) override {
    // Only logs the write; records stays as it is, so a later read does not show the new type.
    typeWrites.emplace_back(appId, type);
  }
  bool getKeepAppsOpenSetting() override { return keepOpen; }
  void setKeepAppsOpenSetting(bool keep) override { keepOpen = keep; }
  std::vector<std::string> getAutoOpenAppIdsInMeeting() override { return inMeeting; }
  bool isVappFeatureEnabled() override { return appsFeature; }
  void requestConfRealOpenedAppIds() override { ++openedRequests; }
  std::string getSettingManageUrl() override { return "https://apps.example/manage"; }

  bool autoOpen = true, appsFeature = true, keepOpen = false;
  std::vector<std::string> inMeeting;
  json apps = json::array();
  std::vector<velt_apps::AutoOpenAppInfo> records;
  std::vector<std::pair<std::string, std::int32_t>> typeWrites;
  int openedRequests = 0;
};

class FakeSpots : public VLSpotsPTProtocol {
 public:
  void hotkeySettingChange(const std::string& id) override { changes.push_back(id); }
  std::vector<std::string> changes;
};

// The marker fills value0 so that two records with the same id can be told apart when checking
// which one was used.
velt_apps::AutoOpenAppInfo record(const std::string& id, std::int32_t type, std::int32_t marker = 0) {
  velt_apps::AutoOpenAppInfo info;
  info.appId = Bsk::CStringT<char>(id);
  info.value0 = marker;
  info.autoOpenType = type;
  return info;
}

class MeetingTabTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    auto& router = VLRouterCenter::shared();
    router.registerSingletonForProtocol<IVLVirtualEffectsMgr>(effects_);
    router.registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effects_);
    router.registerSingletonForProtocol<VLVappPTProtocol>(vapp_);
    router.registerSingletonForProtocol<VLSpotsPTProtocol>(spots_);
    router.registerSingletonForProtocol<IVeltSDKMemoryHelper>(memory_);
    mgr_ = VLSettingMgr::shared();
    // Runs after the registrations above, so whatever startup looks up through the router finds
    // the fakes.
    mgr_->startUp();
  }
  std::shared_ptr<VLSettingMeetingViewController> show(const std::string& deeplink = "") {
    mgr_->showWithTabID(VLSettingTabIDMeeting, deeplink);
    // Drains queued work before returning, so callers can check the model straight away.
    env.runUntilIdle();
    return VLSettingMeetingTab::shared()->settingItem();
  }
  void event(std::uint32_t id, vui::any first = {}, vui::any second = {}) {
    VUIClientSettingEventParam param{id, std::move(first), std::move(second)};
    VLSettingMeetingTab::shared()->onSettingUIEvent(&param);
  }
  static CMeetingSettingDataModel* model() { return CMeetingSettingDataModel::GetInstance(); }
  static std::vector<AppData> listed() {
    std::vector<AppData> apps;
    // Entries are stored type-erased; get<AppData> restores the type that the tab and the tests
    // put in.
    for (const auto& entry : model()->GetSelectedVeltApps()) apps.push_back(entry.get<AppData>());
    return apps;
  }
  static std::vector<std::string> ids() {
    std::vector<std::string> out;
    for (const auto& app : listed()) out.push_back(app.appId);
    return out;
  }

  std::shared_ptr<FakeEffectsMgr> effects_ = std::make_shared<FakeEffectsMgr>();
  std::shared_ptr<FakeVapp> vapp_ = std::make_shared<FakeVapp>();
  std::shared_ptr<FakeSpots> spots_ = std::make_shared<FakeSpots>();
  std::shared_ptr<VeltSDKMemoryStore> memory_ = std::make_shared<VeltSDKMemoryStore>();
  std::shared_ptr<VLSettingMgr> mgr_;
};

TEST_F(MeetingTabTest, AppearingPushesTheSwitchesAndLeavingClearsTheFlags) {
  struct Case {
    bool autoOpen, appsFeature;
    std::vector<std::string> inMeeting;
    bool memoryKey;
    bool keepShown, appsShown, sdkHost;
  };
  // The keep-open row needs only the auto-open feature. The apps list also needs the apps feature
  // and at least one app in the meeting: the second case has none and the third lacks the feature,
  // so both hide it. The SDK host switch is the inverse of the stored value.
  const Case cases[] = {
      {true, true, {"a"}, false, true, true, true},
      {true, true, {}, true, true, false, false},
      {true, false, {"a"}, false, true, false, true},
      {false, true, {"a"}, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.autoOpen << c.appsFeature << c.inMeeting.size());
    // Closing first makes each pass a fresh appearance; the switches are pushed when the page
    // appears.
    mgr_->close();
    vapp_->autoOpen = c.autoOpen;
    vapp_->appsFeature = c.appsFeature;
    vapp_->inMeeting = c.inMeeting;
    vapp_->keepOpen = true;
    memory_->setValue(6087, c.memoryKey);
    // Starts unchecked while the platform says true. With auto-open on the page must raise it, and
    // with the feature off it must still read false.
    model()->keepAppsOpenChecked.Set(false, false);
    show();
    EXPECT_EQ(model()->keepAppsOpenShown.Get(), c.keepShown);
    EXPECT_EQ(model()->keepAppsOpenChecked.Get(), c.autoOpen);  // untouched with the feature off
    EXPECT_EQ(model()->autoOpenAppsShown.Get(), c.appsShown);
    EXPECT_EQ(model()->sdkHostSwitch.Get(), c.sdkHost);
  }
  EXPECT_GE(vapp_->openedRequests, 1);

  // Deep links: "apps" sets its flag, an empty one scrolls to the top, others do nothing.
  mgr_->close();
  dunlin_controls::reset();
  show("apps");
  EXPECT_TRUE(model()->appsDeepLink.Get());
  // Raised by hand, like the advanced mode below, so that closing has something to clear.
  model()->appsLimitTip.Set(true, true);
  model()->advancedMode.Set(true, true);
  mgr_->close();
  EXPECT_FALSE(model()->appsDeepLink.Get());
  EXPECT_FALSE(model()->appsLimitTip.Get());
  EXPECT_FALSE(model()->advancedMode.Get());
  show("other");
  EXPECT_FALSE(model()->appsDeepLink.Get());
  // The records were reset before "apps" was opened, so the empty list covers both named links.
  EXPECT_TRUE(dunlin_controls::scrolledToTop().empty());
  mgr_->close();
  show();
  EXPECT_EQ(dunlin_controls::scrolledToTop(), (std::vector<std::string>{"meeting.scrollView"}));
}

TEST_F(MeetingTabTest, PanelEventsReachThePlatformTheWindowAndTheHotKeyModule) {
  auto page = show();
  // The event carries no value and flips the platform's setting, from false to true and then back
  // on the second send.
  event(28);
  EXPECT_TRUE(vapp_->keepOpen);
  event(28);
  EXPECT_FALSE(vapp_->keepOpen);
  // The panel sends the type first and the app id second, while the platform call takes the id
  // first. The id is wrapped as std::string because an any keeps the exact type it is given, and a
  // bare literal would arrive as a char pointer.
  event(43, vui::any(2), vui::any(std::string("app-1")));
  EXPECT_EQ(vapp_->typeWrites, (std::vector<std::pair<std::string, std::int32_t>>{{"app-1", 2}}));
  event(47, vui::any(true));
  // The same value sent twice is reported twice: the tab passes on each event and leaves it to the
  // hot-key module to notice that nothing changed.
  event(47, vui::any(true));
  EXPECT_EQ(spots_->changes, (std::vector<std::string>{"VLHotkeyPushToTalk", "VLHotkeyPushToTalk"}));
  event(50);
  EXPECT_EQ(NSWorkspace::sharedWorkspace().openedURLsForTesting().back(), "https://apps.example/manage");
  // These ids and the null parameter below must simply be tolerated.
  for (std::uint32_t quiet : {29u, 35u, 41u, 42u, 45u}) event(quiet);
  VLSettingMeetingTab::shared()->onSettingUIEvent(nullptr);

  event(49);
  auto dialog = VLSettingMeetingTab::shared()->unmuteAudioPrivacyViewCtrl();
  EXPECT_EQ(mgr_->alertView(), dialog->view());
  dialog->dismiss();
  // Dismissing the dialog both frees the window's alert view and has the model refresh the panel's
  // list of allowed entries, which is the last call recorded.
  EXPECT_EQ(mgr_->alertView(), nullptr);
  EXPECT_EQ(model()->callsForTesting().back(), "UpdateAllowedUnmuteAudiolistPanel");

  event(46);
  EXPECT_EQ(mgr_->selectedItem()->tabID(), VLSettingTabIDGeneral);
}

TEST_F(MeetingTabTest, CleanUpLeavesAnotherTabsAlertView) {
  show();
  VLSettingMeetingTab::shared()->showUnmuteAudioPrivacyView();
  auto other = std::make_shared<NSView>();
  // Replaces the tab's dialog with a foreign view, as if another tab had opened its own alert in
  // the meantime.
  mgr_->setAlertView(other);
  VLSettingMeetingTab::shared()->cleanUp();
  // cleanUp removes the alert only while it is still the tab's own; clearing it blindly would
  // close someone else's.
  EXPECT_EQ(mgr_->alertView(), other);

  VLSettingMeetingTab::shared()->showUnmuteAudioPrivacyView();
  VLSettingMeetingTab::shared()->cleanUp();
  EXPECT_EQ(mgr_->alertView(), nullptr);
}

TEST_F(MeetingTabTest, TheAppsListFollowsThePlatformsDataOnlyWhileThePageShows) {
  // The list covers the awkward inputs: an empty id, an empty icon path and an entry with no icon
  // path at all.
  vapp_->apps = json::array({{{"appid", "b"}, {"name", "Board"}, {"iconPath", "/b.png"}},
                             {{"appid", ""}, {"name", "No id"}},
                             {{"appid", "a"}, {"name", "Agenda"}, {"iconPath", ""}},
                             {{"appid", "c"}, {"name", "Clock"}}});
  // App "a" has two records. The later one gives type 3, "b" has 2 and "c" has none and counts as
  // 0, so the order becomes a, b, c. With the earlier record, type 1, "b" would come first.
  vapp_->records = {record("a", 1, 1), record("b", 2), record("a", 3, 2)};
  show();
  EXPECT_EQ(ids(), (std::vector<std::string>{"a", "b", "c"}));  // the platform's order, no id-less app
  auto apps = listed();
  EXPECT_EQ(apps[0].autoOpenInfo, record("a", 3, 2));  // the later record of an id wins
  EXPECT_EQ(apps[0].iconPath, "vapp_logo_velt.png");
  EXPECT_EQ(apps[1].iconPath, "/b.png");
  EXPECT_EQ(apps[2].autoOpenInfo, record("c", 0));  // no record: zeroed with its own id
  EXPECT_EQ(apps[2].iconPath, "vapp_logo_velt.png");

  // A type change touches the first entry of that id only.
  std::vector<vui::any> twice = model()->GetSelectedVeltApps();
  twice.push_back(twice[0]);
  model()->SetSelectedVeltApps(twice);
  VLSettingMeetingTab::shared()->updateVeltAppsWithAutoOpenType(5, "a");
  apps = listed();
  EXPECT_EQ(apps[0].autoOpenInfo.autoOpenType, 5);
  EXPECT_EQ(apps[3].autoOpenInfo.autoOpenType, 3);
  auto writes = model()->callsForTesting().size();
  VLSettingMeetingTab::shared()->updateVeltAppsWithAutoOpenType(5, "zzz");
  VLSettingMeetingTab::shared()->updateVeltAppsWithAutoOpenType(5, "");
  // An unknown id and an empty id must not even write the unchanged list back, hence the
  // comparison of call counts.
  EXPECT_EQ(model()->callsForTesting().size(), writes);

  // Empty or missing data empties the list; nothing changes while the window is closed.
  VLSettingMeetingTab::shared()->updateVeltAppsWithDatas(json::array());
  EXPECT_TRUE(listed().empty());
  // Refills the list first, since otherwise the null data would have nothing to empty and the
  // check would pass by itself.
  VLSettingMeetingTab::shared()->updateVeltAppsWithDatas(vapp_->apps);
  VLSettingMeetingTab::shared()->updateVeltAppsWithDatas(nullptr);
  EXPECT_TRUE(listed().empty());
  VLSettingMeetingTab::shared()->updateVeltAppsWithDatas(vapp_->apps);
  mgr_->close();
  VLSettingMeetingTab::shared()->updateVeltAppsWithDatas(json::array());
  // The empty array arrives after the close and is ignored, so the three apps with an id remain.
  EXPECT_EQ(listed().size(), 3u);
}

TEST_F(MeetingTabTest, RenamesKeepTheirIdsAndTakeOnlyAnIconThatLoads) {
  auto png = env.tempDirectory() / "icon.png";
  {
    // The inner scope closes the stream, so the bytes are on disk before the tab tries to load the
    // icon. Only a header is written, with no pixel data, and that suffices for the icon to be
    // accepted below.
    std::ofstream out(png, std::ios::binary);
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    16,   0, 0, 0, 16};
    out.write(reinterpret_cast<const char*>(header), sizeof(header));
  }
  // The page is never shown in this test, so renames are handled from startup on, unlike the
  // platform's app data, which counts only while the page is open.
  model()->SetSelectedVeltApps({AppData{"/old.png", "Old", "a", record("a", 1)}, AppData{"/x.png", "Nameless", "", {}},
                                AppData{"/b.png", "Board", "b", record("b", 2)}});
  auto rename = [](json info) {
    // The list is read right after each post, so the tab has to handle the notification before
    // this call returns. The id key here is "appId", whereas the platform's list spells it
    // "appid".
    NSNotificationCenter::defaultCenter().postNotificationName("kIM_UpdateVapp", nullptr, info);
  };
  // An empty name keeps "Old", while the icon, which loads, is taken. The next rename is the
  // reverse: the name is taken and the path that does not load leaves the earlier icon in place.
  rename({{"appId", "a"}, {"appName", ""}, {"iconPath", png.string()}});
  auto apps = listed();
  ASSERT_EQ(apps.size(), 2u);  // the entry without an id is left out
  EXPECT_EQ(apps[0].appName, "Old");
  EXPECT_EQ(apps[0].iconPath, png.string());
  rename({{"appId", "a"}, {"appName", "Agenda"}, {"iconPath", "/nothing-here.png"}});
  apps = listed();
  EXPECT_EQ(apps[0].appName, "Agenda");
  EXPECT_EQ(apps[0].iconPath, png.string());
  // Entries with another id keep their name, icon and auto-open record when the list is rewritten.
  EXPECT_EQ(apps[1], (AppData{"/b.png", "Board", "b", record("b", 2)}));
  auto writes = model()->callsForTesting().size();
  rename({{"appName", "No id"}});
  EXPECT_EQ(model()->callsForTesting().size(), writes);
}

TEST_F(MeetingTabTest, TheManageButtonFlowShowsTheLimitTipOnce) {
  auto tab = VLSettingMeetingTab::shared();
  // Without a click on the manage button there is no pending request, so the call does nothing.
  tab->keepAppsLimitTipIfNeeded();
  EXPECT_FALSE(model()->appsLimitTip.Get());

  tab->autoOpenManageBtnClick();
  env.runUntilIdle();
  EXPECT_EQ(mgr_->selectedItem()->tabID(), VLSettingTabIDMeeting);
  // The click sets this mark, and the first keepAppsLimitTipIfNeeded consumes it while raising the
  // tip.
  EXPECT_TRUE(tab->openVappFromManageApps());
  tab->keepAppsLimitTipIfNeeded();
  EXPECT_TRUE(model()->appsLimitTip.Get());
  EXPECT_FALSE(tab->openVappFromManageApps());
  // Lowers the tip by hand, so the second call would be seen raising it again; with the mark used
  // up, it does not.
  model()->appsLimitTip.Set(false, true);
  tab->keepAppsLimitTipIfNeeded();
  EXPECT_FALSE(model()->appsLimitTip.Get());

  model()->appsLimitTip.Set(true, true);
  event(44);
  EXPECT_FALSE(model()->appsLimitTip.Get());
  tab->openAutoOpenSettings();
  tab->openAppSettingMenu();
  tab->markInstallAppsDataFromCallback();
  auto calls = model()->callsForTesting();
  // Searches the whole record because other model calls may lie in between; the order of these
  // four is not checked.
  for (const char* call : {"OnManageApps 1", "OnManageApps 0", "SwitchToVeltAppItem", "MarkCallbackDataReceived 1"})
    EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;

  // The platform's posts reach the tab as its router target.
  VLRouterCenter::shared().posterForProtocol<VLVappInstanceEventsProtocol>().post(
      [](VLVappInstanceEventsProtocol& target) { target.openAppSettingMenu(); });
  // The menu was already opened directly above, but markInstallAppsDataFromCallback ran after
  // that, so finding the menu call at the very end shows that the post arrived.
  EXPECT_EQ(model()->callsForTesting().back(), "SwitchToVeltAppItem");
}

}  // namespace
