/*
 * Sends numbered panel events to the shared general tab and checks what comes out in the settings
 * data model, the application facts, the cross-process bus and the scroll records. Tests first set
 * the facts, then trigger an event, a page callback or a static refresh, and finally read the
 * model's values or its recorded updates. The tab and the model are singletons, so each helper
 * reaches the same objects the page uses. Deep links and the restart request are covered as well,
 * the latter by letting the main run loop drain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/VQApplication.h"
#include "Curlew/CGeneralSettingDataModel.h"
#include "Curlew/Controls.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dunlin/Controls.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLScrollSettingToDeeplinkView.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Kestrel/VLXProcEventBus.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralTab.h"
#include "SettingDialog/DunlinImplemented/General/VLSettingGeneralViewController.h"
#include "support/VeltModuleTest.h"

namespace {
class GeneralTabTest : public VeltModuleTest {
 protected:
  static app_controls::PTAppFacts& facts() { return app_controls::ptAppFacts(); }
  static CGeneralSettingDataModel& model() { return *CGeneralSettingDataModel::GetInstance(); }
  // The parameter lives on this stack frame, so the tab has to take what it needs before
  // onSettingUIEvent returns; the deferred restart below depends on that.
  static void event(std::uint32_t id, vui::any arg = {}) {
    VUIClientSettingEventParam param{id, std::move(arg), {}};
    VLSettingGeneralTab::shared()->onSettingUIEvent(&param);
  }
  // A phone assistant the account shows: enabled, calls allowed, a power user.
  static void showAssistants() {
    facts().webEnableAssistant = 1;
    facts().supportAssistantMeeting = 1;
    // The mask sets bit 37 of the first word. The ull suffix matters, because shifting a 32-bit
    // int that far is undefined.
    facts().phoneCapability = {1ull << 37, 0, 0, 0};
  }
};
}  // namespace

// The panel's choice (1 light, 2 dark, 3 system) and the application's user
// appearance (0 system, 1 light, 2 dark) map both ways; a change goes to the
// theme manager here, over the bus from a stand-alone meeting.
TEST_F(GeneralTabTest, AppearanceChoicesMapBothWaysAndReachTheRightProcess) {
  struct Case {
    std::int64_t choice;
    long current, applied;
  };
  // Choice 3 becomes appearance 0, 2 stays 2, and 1 stays 1. The out-of-range choices 0 and 5 both
  // end as light, 1. The last case picks the system setting when it is already in force and must
  // leave it at 0.
  for (const auto& c : {Case{3, 1, 0}, Case{2, 0, 2}, Case{1, 2, 1}, Case{0, 2, 1}, Case{5, 0, 1}, Case{3, 0, 0}}) {
    facts().userAppearance = c.current;
    event(4, c.choice);
    EXPECT_EQ(VQApplication::userAppearance(), c.applied) << c.choice << " from " << c.current;
    VLSettingGeneralTab::updateAppearanceStatus();
    // The way back turns appearance 0 into choice 3 and leaves 1 and 2 as they are, so an
    // out-of-range choice 5 comes back as 1.
    EXPECT_EQ(model().appearanceChoice.Get(), c.applied == 0 ? 3 : c.applied);
  }

  facts().runAsStandaloneMeeting = true;
  facts().userAppearance = 0;
  auto bus = VLXProcEventBus::toPTBus();
  // Recording has to be on before the event, since the published message is the only trace the
  // change leaves in this process.
  bus->setRecordingPublishedForTesting(true);
  event(4, 2);
  EXPECT_EQ(VQApplication::userAppearance(), 0);  // the meeting process's theme manager is not asked
  ASSERT_EQ(bus->publishedForTesting().size(), 1u);
  EXPECT_EQ(bus->publishedForTesting()[0].path, "theme/apply-user-appearance");
  EXPECT_EQ(bus->publishedForTesting()[0].payload, (nlohmann::json{{"userAppearance", 2}}));

  facts().supportUserAppearance = false;
  event(4, 1);
  // With user appearance unsupported the event is dropped before the bus, so the count stays at
  // the one message from above.
  EXPECT_EQ(bus->publishedForTesting().size(), 1u);
}

TEST_F(GeneralTabTest, ALockedOrHiddenAssistantRowTurnsBackAndHideOnIdleIsUnguarded) {
  showAssistants();
  facts().lockedAssistantPhone = 1;
  event(15, true);
  // The row ends at the opposite of the request: asking for true records no change, and asking for
  // false leaves it true.
  EXPECT_EQ(model().phoneAssistantValue.updatesForTesting(), (std::vector<vui::StateUpdate<bool>>{}));
  event(15, false);  // turned back: NOT the requested value
  EXPECT_TRUE(model().phoneAssistantValue.Get());
  event(16, true);
  facts().webEnableAssistant = 0;
  event(14, true);  // hidden: turned back
  EXPECT_FALSE(model().meetingAssistantValue.Get());
  facts().webEnableAssistant = 1;
  event(14, false);
  // Only events 16 and 14 with the row visible get through, giving "3=1" and "1=0". The three
  // refused requests add nothing to this list.
  EXPECT_EQ(app_controls::assistantOptionUpdates(), (std::vector<std::string>{"3=1", "1=0"}));
}

// The page's appearance refreshes the model with each state's own update flag.
TEST_F(GeneralTabTest, ShowingThePageRefreshesTheModelWithEachStatesFlag) {
  facts().loggedIn = true;
  facts().imEnabled = 1;
  facts().chatOptionValue = 2;
  facts().userAppearance = 1;  // light
  showAssistants();
  facts().hideAssistantOnIdle = 1;
  auto tab = VLSettingGeneralTab::shared();
  tab->createItem();
  auto page = tab->settingItem();
  page->viewWillAppear();
  page->viewDidAppear();

  // at(0) throws when a state has no recorded update, so each flag check also proves that the
  // state was written at all.
  auto flagOf = [](const auto& state) { return state.updatesForTesting().at(0).flag; };
  EXPECT_TRUE(flagOf(model().userAppearanceSupported));
  EXPECT_FALSE(flagOf(model().appearanceChoice));
  EXPECT_FALSE(flagOf(model().lightAppearance));
  EXPECT_FALSE(flagOf(model().policy45));  // the policy unset reads as its first value, on
  EXPECT_FALSE(flagOf(model().meetingAssistantShown));
  EXPECT_FALSE(flagOf(model().sidebarAppearanceShown));
  // An equal second write is not recorded, so the single entry carries the flag of the first
  // write.
  EXPECT_EQ(model().sidebarAppearanceEnabled.updatesForTesting().size(), 1u);  // YES, then YES again in light
  EXPECT_FALSE(flagOf(model().sidebarAppearanceEnabled));
  EXPECT_EQ(model().hideOnIdleValue.Get(), 1);
  EXPECT_EQ(model().appearanceChoice.Get(), 1);
  EXPECT_EQ(model().callsForTesting(),
            (std::vector<std::string>{"SetAppInDarkMode 0", "RefreshEmojiSkinTone", "UpdateVeltAssistant 1"}));
  EXPECT_EQ(dunlin_controls::scrolledToTop(), std::vector<std::string>{"general.scrollView"});

  // The user picks dark: the side bar's appearance row is disabled, with the flag on.
  facts().userAppearance = 2;
  VLSettingGeneralTab::updateColorThemeStatus();
  // The update from the page's appearance is still in the list, so back() is needed to see the new
  // one.
  EXPECT_EQ(model().sidebarAppearanceEnabled.updatesForTesting().back(), (vui::StateUpdate<bool>{false, true, true}));
  EXPECT_FALSE(model().lightAppearance.Get());

  // Signed out: the group hides and the other two keep their values.
  facts().loggedIn = false;
  VLSettingGeneralTab::updateLeftSidebarInitValues();
  EXPECT_FALSE(model().sidebarAppearanceShown.Get());
  EXPECT_FALSE(model().sidebarAppearanceEnabled.Get());

  // While shown the tab hears policy changes; after leaving, not.
  VLRouterCenter::shared().posterForProtocol<VLSTPolicyUpdateProtocol>().post([](auto& t) { t.policyUpdate(425); });
  page->viewWillDisappear();
  VLRouterCenter::shared().posterForProtocol<VLSTPolicyUpdateProtocol>().post([](auto& t) { t.policyUpdate(152); });
  auto calls = model().callsForTesting();
  // The first two entries come from the switch to dark and the third from policy 425. Because 425
  // is last, the post of 152 after viewWillDisappear left no call behind.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{"SetAppInDarkMode 1", "RefreshEmojiSkinTone", "OnUpdatesPolicyUpdated 425"}));
}

TEST_F(GeneralTabTest, DeepLinksMatchExactlyAndTheMapScrollsOnlyItsTargets) {
  VLScrollSettingToDeeplinkView(9, &vui::highlightBackground);
  VLScrollSettingToDeeplinkView(-1, &vui::highlightBackground);
  VLScrollSettingToDeeplinkView(8, &vui::highlightBackground);
  // Of the indexes 9, -1 and 8 only the last has a target; the other two request no scroll.
  EXPECT_EQ(dunlin_controls::scrollRequests(),
            (std::vector<dunlin_controls::ScrollRequest>{{"general.scrollView", "general.versionNumberView", true}}));

  auto page = std::make_shared<VLSettingGeneralViewController>();
  // Clears the scroll to the version number, so the next check counts only what the page's own
  // links request.
  dunlin_controls::clearRecords();
  for (const char* link : {"Assistant", "assistant"}) {
    page->setDeeplinkID(link);
    page->navigateToDeeplink();
  }
  // Two spellings yield one request, so the match is case-sensitive, and the check below shows
  // that the unmatched link does not fall back to the top.
  EXPECT_EQ(dunlin_controls::scrollRequests(),
            (std::vector<dunlin_controls::ScrollRequest>{{"general.scrollView", "general.assistantView", true}}));
  EXPECT_TRUE(dunlin_controls::scrolledToTop().empty());

  page->setDeeplinkID("versionNumbers");
  page->navigateToDeeplink();
  EXPECT_EQ(model().versionNumbersShown.updatesForTesting(), (std::vector<vui::StateUpdate<bool>>{{true, true, true}}));
}

TEST_F(GeneralTabTest, RestartWaitsForTheMainQueueAndOnlyOnYes) {
  int restarts = 0;
  VLURLInvocationCenter::shared().registerHandlerClass(
      {"Restarter",
       {{"moduleName", VLURLInvocationModuleNamePT}, {"featurePath", "pt"}},
       {{"command-hub/restart-application", "restart", [&](const nlohmann::json&) { ++restarts; }}}});
  event(23, false);
  event(23, true);
  EXPECT_EQ(restarts, 0);  // the panel's call returns first
  // Both answers were sent before this drain, so a final count of one also shows that the "no"
  // queued nothing.
  NSRunLoop::mainRunLoop().runUntilIdle();
  EXPECT_EQ(restarts, 1);
}
