/*
 * Exercises the registry of settings tabs: registration and replacement, side bar order,
 * visibility, page creation, search and the forwarding of events. Tests begin after startUp, then
 * add tabs of their own or put fakes into VLRouterCenter, and drive the registry, the window
 * manager or a tab's protocol. Registering gives a tab its record, info(), while its page comes
 * separately from a sync, a forced rebuild or createItem. Host facts, engine state and missing
 * images are switched through shared controls, so a switch must come before the call that reads
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "Curlew/CMeetingSettingDataModel.h"
#include "Curlew/Controls.h"
#include "Curlew/VUIClientMgr.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Foundation/NSNotificationCenter.h"
#include "Setting/Audio/VLUnmuteAudioPrivacyViewController.h"
#include "SettingAPI/IVLVUISettingMgr.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"
#include "SettingDialog/DunlinImplemented/Meeting/VLSettingMeetingTab.h"
#include "SettingDialog/DunlinImplemented/Rooms/VLSettingRoomsTab.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/Page/VLSettingItemController.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/Controls.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"

namespace {
class FakePage : public VLSettingItemViewController {
 public:
  // Only counts, so a test can tell a page released once from one cleaned up again.
  void cleanUp() override { ++cleanUps; }
  void userWillSearch() override { ++searches; }
  int cleanUps = 0, searches = 0;
};

// A tab of another module, registered under an id of its own choosing.
class FakeTab : public VLSettingPageTab<FakePage> {};

class RegistryTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    VLSettingTabRegisterCenter::shared()->startUp();
  }
  // Collects ids in the order the registry enumerates them. A visibility of nullopt is treated as
  // hidden when only visible tabs are wanted.
  static std::vector<VLSettingTabID> order(bool visibleOnly) {
    std::vector<VLSettingTabID> ids;
    VLSettingTabRegisterCenter::shared()->enumerateOrderedTabs([&](const std::shared_ptr<IVLSettingBaseTab>& tab) {
      if (!visibleOnly || tab->info()->visible().value_or(false)) ids.push_back(tab->info()->tabID());
    });
    return ids;
  }
  static SimulatedSettingSearch& search() { return curlew_controls::engine().simulatedSearch(); }
};

// Stands in for the effects manager of either process.
class FakeEffectsMgr : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  // The count is shared by both interfaces, so it rises whichever of them the call comes through.
  void closeVirtualEffectsWindow() override { ++closes; }
  int closes = 0;
};

class RecordingController : public VLSettingItemController {
 public:
  // Keeps the pointer and not a copy, so a test can check that the very same event arrived. The
  // event must outlive the reads of this list.
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override { events.push_back(eventParam); }
  void eventBandWidthLimitChanged() override { ++bandwidthChanges; }
  std::vector<VUIClientSettingEventParam*> events;
  int bandwidthChanges = 0;
};

// Hands out controllers by tab id and records what it was asked for.
class FakeVUISettingMgr : public IVLVUISettingMgr {
 public:
  std::shared_ptr<VLSettingItemController> itemSettingControllerFromTabID(VLSettingTabID tabID) override {
    // Recorded before the look-up, so requests that find no controller are listed too. An unknown
    // id gets nullptr.
    asked.push_back(tabID);
    auto it = controllers.find(tabID);
    return it == controllers.end() ? nullptr : it->second;
  }
  std::map<VLSettingTabID, std::shared_ptr<VLSettingItemController>> controllers;
  std::vector<VLSettingTabID> asked;
};
}  // namespace

TEST_F(RegistryTest, SideBarFollowsPriorityWithHostRegisteredTabs) {
  // Without web service access the Account tab is hidden, so this is set before the order is read.
  app_controls::ptAppFacts().canAccessWebService = 1;
  EXPECT_EQ(order(true), VLSettingSideBarOrder());

  // The host registers Notifications and Rooms; both stay hidden in this build.
  auto& router = VLRouterCenter::shared();
  router.singletonForProtocol<IVLSettingNotificationTab>()->registerTab();
  router.singletonForProtocol<IVLSettingRoomsTab>()->registerTab();
  EXPECT_EQ(order(true), VLSettingSideBarOrder());

  // Shown, Rooms (950) sorts between Share Screen (700) and Accessibility (1000).
  VLSettingRoomsTab::shared()->setVisible(true, nullptr, false);
  auto ids = order(true);
  auto rooms = std::find(ids.begin(), ids.end(), VLSettingTabIDRooms);
  // The neighbours are read through this iterator, so a missing Rooms tab has to end the test
  // here.
  ASSERT_NE(rooms, ids.end());
  EXPECT_EQ(*(rooms - 1), VLSettingTabIDShare);
  EXPECT_EQ(*(rooms + 1), VLSettingTabIDAccessibility);
}

TEST_F(RegistryTest, RegisteringTwiceLoadsNothingAndMissingIconsRefuse) {
  auto general = VLSettingGeneralTab::shared();
  auto info = general->info();
  general->registerTab();
  EXPECT_EQ(general->info(), info);  // the second call changed nothing

  auto tab = std::make_shared<FakeTab>();
  starling_controls::setImageMissing("fake_s", true);
  // The normal icon exists and only the selected one is missing, so one missing image is enough to
  // refuse. The tab is left without a record and the id stays free.
  EXPECT_FALSE(tab->registerWithTabID(VLSettingTabIDPhone, "Phone", 800, 7, true, 0,
                                      resourceSvgImage("iconSettingsGeneral"), resourceSvgImage("fake_s")));
  EXPECT_EQ(tab->info(), nullptr);
  EXPECT_FALSE(tab->isRegistered());
  EXPECT_EQ(VLSettingTabRegisterCenter::shared()->tabWithTabID(VLSettingTabIDPhone), nullptr);

  starling_controls::setImageMissing("iconSettingsGeneral_s", true);
  // A registered tab ignores a further registerTab, so it has to be unregistered first for the
  // icons to be looked up again.
  general->unregister();
  general->registerTab();
  EXPECT_FALSE(general->isRegistered());
  EXPECT_TRUE(env.logContains("error: page General is missing its image iconSettingsGeneral_s.svg"));
}

TEST_F(RegistryTest, ReplaceByIdAndUnregisterRemovesWhateverHoldsTheId) {
  auto first = std::make_shared<FakeTab>(), second = std::make_shared<FakeTab>();
  auto icon = resourceSvgImage("iconSettingsGeneral");
  ASSERT_TRUE(first->registerWithTabID(VLSettingTabIDPhone, "Phone", 800, 7, true, 0, icon, icon));
  ASSERT_TRUE(second->registerWithTabID(VLSettingTabIDPhone, "Phone", 800, 7, true, 0, icon, icon));
  // The registry holds one tab per id, so the second registration pushes the first out without an
  // explicit unregister.
  EXPECT_FALSE(first->isRegistered());
  EXPECT_TRUE(second->isRegistered());

  // The replaced tab still knows its id, so its unregister removes the newer one.
  first->unregister();
  // Removal goes by id and not by tab, which is why the second tab is gone although only the first
  // was asked to unregister.
  EXPECT_EQ(VLSettingTabRegisterCenter::shared()->tabWithTabID(VLSettingTabIDPhone), nullptr);
  EXPECT_EQ(first->info(), nullptr);
}

TEST_F(RegistryTest, SyncCreatesPagesOfVisibleTabsOnlyAndNilCountsAsInvisible) {
  auto tab = std::make_shared<FakeTab>();
  auto icon = resourceSvgImage("iconSettingsGeneral");
  ASSERT_TRUE(tab->registerWithTabID(VLSettingTabIDChat, "Chat", 900, 9, true, 0, icon, icon));
  VLSettingTabRegisterCenter::shared()->syncTabs();
  // This reference keeps the page alive after the tab drops it, so its counter can still be read.
  auto page = tab->settingItem();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->tab().get(), static_cast<IVLSettingBaseTab*>(tab.get()));

  // With neither a value nor a rule the visibility is unknown. The next sync handles that like
  // hidden and releases the page.
  tab->info()->setVisible(std::nullopt, nullptr);
  EXPECT_EQ(tab->info()->visible(), std::nullopt);
  tab->sync();
  EXPECT_EQ(tab->item(), nullptr);
  EXPECT_EQ(page->cleanUps, 1);
  tab->sync();  // releasing twice cleans the page up once
  EXPECT_EQ(page->cleanUps, 1);

  // A rule that answers NO keeps the page away; the tab stays registered.
  tab->setVisible(
      true, [](VLSettingTabID) { return false; }, false);
  // The value passed was true, so it is the rule's answer that decides.
  EXPECT_EQ(tab->info()->visible(), false);
  tab->sync();
  // The page already went at the earlier sync, so this shows that a sync makes no new one for a
  // hidden tab.
  EXPECT_EQ(tab->item(), nullptr);
  EXPECT_TRUE(tab->isRegistered());
}

TEST_F(RegistryTest, OnlyDeclarativeSearchableTabsWithPagesBecomeSearchable) {
  app_controls::ptAppFacts().canAccessWebService = 1;
  auto registry = VLSettingTabRegisterCenter::shared();
  // Pages are created first, because only tabs that have one are made searchable.
  registry->syncTabs();
  registry->userWillSearch();
  std::vector<int> on;
  // Each recorded call is a tab type with an on or off flag; only the types turned on are kept.
  for (auto [type, searchable] : search().searchableCalls())
    if (searchable) on.push_back(type);
  // Sorting makes the check independent of call order. Duplicates stay, so a tab turned on twice
  // would fail it.
  std::sort(on.begin(), on.end());
  // General 0, Audio 2, Meetings 4, Recording 5, Share 6, Accessibility 11,
  // Statistics 12; never Video, Shortcuts or My Account (native pages).
  EXPECT_EQ(on, (std::vector<int>{0, 2, 4, 5, 6, 11, 12}));
  EXPECT_TRUE(search().isTabSearchable(4));

  // Closing the window turns the search of every tab off and drops the pages.
  registry->windowWillClose(NSNotification{"NSWindowWillCloseNotification", nullptr, nullptr});
  EXPECT_FALSE(search().isTabSearchable(4));
  EXPECT_EQ(VLSettingMeetingTab::shared()->item(), nullptr);

  // Without the engine every search operation does nothing.
  auto before = search().searchableCalls().size();
  curlew_controls::setEngineLoaded(false);
  // The pages are synced again with the engine off, so the unchanged call count comes from the
  // engine's absence and not from the pages dropped at closing.
  registry->syncTabs();
  registry->userWillSearch();
  registry->userStopSearch();
  EXPECT_EQ(search().searchableCalls().size(), before);
  EXPECT_EQ(search().endCount(), 0);
}

TEST_F(RegistryTest, ForcedRebuildWhileClosedCreatesPagesAndUnforcedDoesNot) {
  auto mgr = VLSettingMgr::shared();
  // An ordinary reload is refused while the window is closed: it returns false and creates no
  // page.
  EXPECT_FALSE(mgr->reloadTabs());
  EXPECT_EQ(VLSettingGeneralTab::shared()->item(), nullptr);

  // A forced rebuild runs even with the window closed, as rebuilds do.
  VLSettingGeneralTab::shared()->setVisible(true, nullptr, true);
  EXPECT_NE(VLSettingGeneralTab::shared()->item(), nullptr);
  EXPECT_FALSE(mgr->settingItems().empty());
  // With no earlier choice, the rebuild selects the first item, which here is General.
  EXPECT_EQ(mgr->selectedItem(), mgr->settingItems().front());
  EXPECT_TRUE(VLSettingGeneralTab::shared()->isSelected());
  EXPECT_FALSE(VLSettingGeneralTab::shared()->isShowing());  // the window is not open
}

TEST_F(RegistryTest, VideoTabForwardsToItsPageAndAlwaysClosesTheEffectsWindow) {
  auto effects = std::make_shared<FakeEffectsMgr>();
  VLRouterCenter::shared().registerSingletonForProtocol<IVLVirtualEffectsMgr>(effects);
  // One object serves both protocols, so closing through either shows in the same count, and
  // closing through both would add two.
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effects);
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingVirtualTab>();
  tab->showVB();  // no page yet: nothing happens
  tab->closeVideoTab();
  // The close reaches the effects manager even though the tab has no page yet.
  EXPECT_EQ(effects->closes, 1);

  VLSettingVirtualTab::shared()->createItem();
  tab->showVB();
  tab->showFilters();
  tab->showAvatar();
  tab->showVirtualEffects();
  tab->onSearchSelect("setting.item.blur");
  // The list starts with the showVB sent after createItem; the one sent before the page existed
  // was not kept for later. The comparison also fixes the order of the requests.
  EXPECT_EQ(VLSettingVirtualTab::shared()->settingItem()->requests(),
            (std::vector<std::string>{"showVB", "showFilters", "showAvatar", "showVirtualEffects",
                                      "onSearchSelect:setting.item.blur"}));
  tab->closeVideoTab();
  EXPECT_EQ(effects->closes, 2);
}

TEST_F(RegistryTest, VisibilityRulesOfTheHostKeys) {
  struct Case {
    int key;
    bool value;
    VLSettingTabID tab;
    bool visible;
  };
  app_controls::ptAppFacts().canAccessWebService = 1;
  const Case cases[] = {
      {21, false, VLSettingTabIDVideo, true},     {21, true, VLSettingTabIDVideo, false},
      {20, false, VLSettingTabIDRecording, true}, {20, true, VLSettingTabIDRecording, false},
      {19, false, VLSettingTabIDAccount, true},   {19, true, VLSettingTabIDAccount, false},
  };
  auto registry = VLSettingTabRegisterCenter::shared();
  for (const auto& c : cases) {
    app_controls::sdkMemory()->setValue(c.key, c.value);
    // The visibility is read straight after the key is set, with no new registration, so the rule
    // must be evaluated on each read.
    EXPECT_EQ(registry->tabWithTabID(c.tab)->info()->visible(), c.visible) << "key " << c.key << "=" << c.value;
    // Removed so that the next case, and the host facts checked after the loop, start without it.
    app_controls::sdkMemory()->removeKey(c.key);
  }
  // No host key is set any more, so this fact alone hides Recording.
  app_controls::ptAppFacts().hideRecording = true;
  EXPECT_EQ(registry->tabWithTabID(VLSettingTabIDRecording)->info()->visible(), false);
  app_controls::ptAppFacts().canAccessWebService = 0;
  EXPECT_EQ(registry->tabWithTabID(VLSettingTabIDAccount)->info()->visible(), false);
}

TEST_F(RegistryTest, MeetingTabOffersItsUnmuteViewAndAppsToThePage) {
  auto settings = VLSettingMgr::shared();  // the process's window, which the tabs are handed
  auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingMeetingTab>();
  // The dialog is the tab's own: it shows with or without a page.
  tab->showUnmuteAudioPrivacyView();
  // The window shows the view of the tab's own controller, before any page has been created.
  EXPECT_EQ(settings->alertView(), VLSettingMeetingTab::shared()->unmuteAudioPrivacyViewCtrl()->view());

  // Creates the page without showing the window, so the tab now has a page that is not on screen.
  VLSettingMeetingTab::shared()->createItem();
  // A page that is not on screen keeps the data model's list as it is.
  tab->updateVeltAppsWithDatas(nlohmann::json::array({{{"appid", "a1"}}}));
  EXPECT_TRUE(CMeetingSettingDataModel::GetInstance()->GetSelectedVeltApps().empty());
  tab->allowUnmuteAudioListChange();
  // Lets queued work finish before the model's calls are read.
  env.runUntilIdle();
  // A single entry: the list change reached the model, and the apps update before it left no call.
  EXPECT_EQ(CMeetingSettingDataModel::GetInstance()->callsForTesting(),
            std::vector<std::string>{"UpdateAllowedUnmuteAudiolistPanel"});
}

TEST_F(RegistryTest, TabEventsGoToTheItemControllerOfTheTabsOwnID) {
  auto& router = VLRouterCenter::shared();
  auto mgr = std::make_shared<FakeVUISettingMgr>();
  // Takes the place of the manager the tabs ask for their controllers, so it has to be registered
  // before any event is sent.
  router.registerSingletonForProtocol<IVLVUISettingMgr>(mgr);
  auto share = std::make_shared<RecordingController>(), statistics = std::make_shared<RecordingController>();
  mgr->controllers[VLSettingTabIDShare] = share;
  mgr->controllers[VLSettingTabIDStatistic] = statistics;

  // Asked by tab id, not by declarative tab type (Share 6, Statistics 12).
  VUIClientSettingEventParam event{40, {}, {}};
  router.singletonForProtocol<IVLSettingShareTab>()->onSettingUIEvent(&event);
  router.singletonForProtocol<IVLSettingStatisticTab>()->eventBandWidthLimitChanged();
  // The fake answers nullptr for this id. The tab must cope with that, and its request still
  // appears in the list of ids asked for.
  router.singletonForProtocol<IVLSettingAccessibilityTab>()->onSettingUIEvent(&event);  // no controller
  EXPECT_EQ(share->events, std::vector<VUIClientSettingEventParam*>{&event});
  EXPECT_EQ(statistics->bandwidthChanges, 1);
  // The bandwidth change has its own callback and does not arrive as a setting event.
  EXPECT_TRUE(statistics->events.empty());
  EXPECT_EQ(mgr->asked,
            (std::vector<VLSettingTabID>{VLSettingTabIDShare, VLSettingTabIDStatistic, VLSettingTabIDAccessibility}));

  // Without a record the tab has no id to ask with.
  router.singletonForProtocol<IVLSettingShareTab>()->unregister();
  // The router still hands out the tab after it has left the registry. With no record it asks for
  // no controller, so both counts stay at 1 and 3.
  router.singletonForProtocol<IVLSettingShareTab>()->onSettingUIEvent(&event);
  EXPECT_EQ(share->events.size(), 1u);
  EXPECT_EQ(mgr->asked.size(), 3u);
}
