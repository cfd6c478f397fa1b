/*
 * Checks what has to be in place before the Settings window first opens. The load list binds
 * protocols to class names and adds URL handlers, initModule() creates the observer that
 * broadcasts policy changes, and startUp() registers the tabs and connects the controller to the
 * host. These steps meet in process-wide singletons such as the router, so each test declares a
 * TaskEnvironment before it touches them. The simulated host and the language must be set before
 * startUp(), which reads them while it runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "App/HostNotifications.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLSTPolicyObserver.h"
#include "Helper/VLSTPolicyUpdateProtocol.h"
#include "Kestrel/VLURLInvocationCenter.h"
#include "Merlin/VLLogSink.h"
#include "NetworkDiagnostic/VLNetworkDiagnosticManager.h"
#include "Plover/Controls.h"
#include "Plover/PolicyStore.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "SettingAPI/IVLSettingMgr.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/Window/VLSettingModule.h"
#include "Starling/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "Theme/IVLThemeMgr.h"
#include "VLModuleLoad.h"
#include "support/TaskEnvironment.h"

namespace {
// Keeps the ids in order of arrival with repeats, so a broadcast that is missing, doubled or out
// of order changes the list.
class PolicyListener : public VLSTPolicyUpdateProtocol {
 public:
  void policyUpdate(std::int32_t policyID) override { heard.push_back(policyID); }
  std::vector<std::int32_t> heard;
};

// Lists the registered tabs in side bar order without looking at visible(), so hidden tabs are
// included.
std::vector<VLSettingTabID> sideBarOrder() {
  std::vector<VLSettingTabID> ids;
  VLSettingTabRegisterCenter::shared()->enumerateOrderedTabs(
      [&](const std::shared_ptr<IVLSettingBaseTab>& tab) { ids.push_back(tab->info()->tabID()); });
  return ids;
}
}  // namespace

// Asking for a class name reads just the binding, while singletonForProtocol() hands out the
// instance. The test empties the router, sees the lookup come back null and lets the load list
// fill it again.
TEST(ModuleLoadTest, LoadListBindsWithoutCreatingAndCanRunAgainOnAFreshRouter) {
  TaskEnvironment env;
  // The library's initializer ran the list when the test program loaded it.
  auto& router = VLRouterCenter::shared();
  EXPECT_EQ(router.classNameForProtocol<IVLSettingMgr>(), "VLSettingMgr");
  router.resetForTesting();
  // Emptied as well, so that handlerClasses() below holds only what the second run of the list
  // adds.
  VLURLInvocationCenter::shared().resetForTesting();
  EXPECT_EQ(router.singletonForProtocol<IVLSettingMgr>(), nullptr);

  VLModuleRunLoads();
  // The router must lead to the same object as shared(); a second controller would have its own
  // window and pages.
  EXPECT_EQ(dynamic_cast<VLSettingMgr*>(router.singletonForProtocol<IVLSettingMgr>().get()),
            VLSettingMgr::shared().get());
  // The handler classes of the load list, in its order.
  std::vector<std::string> featurePaths;
  for (const auto& handler : VLURLInvocationCenter::shared().handlerClasses()) {
    featurePaths.push_back(handler.requestInfo["featurePath"]);
    EXPECT_EQ(handler.requestInfo["moduleName"], VLURLInvocationModuleNamePT);
  }
  EXPECT_EQ(featurePaths, (std::vector<std::string>{"setting", "download", "theme"}));
  EXPECT_EQ(router.classNameForProtocol<IVLThemeMgr>(), "VLThemeMgr");
}

// The observer logs a line when it is created, so counting that line shows whether the second call
// made another one.
TEST(PolicyObserverTest, InitModuleTwiceCreatesOneObserver) {
  TaskEnvironment env;
  VLSettingModule::initModule();
  VLSettingModule::initModule();
  EXPECT_EQ(env.logCount(" VLSTPolicyObserver"), 1u);
  EXPECT_FALSE(env.logContains("instance is null"));
}

// A target hears a policy if it is watched, its value changes and the target is registered by
// then. Here early hears 634 and 425, and late, registered between the two, hears only 425.
TEST(PolicyObserverTest, WatchedPoliciesReachEveryTargetAndOthersReachNone) {
  TaskEnvironment env;
  VLSettingModule::initModule();
  auto early = std::make_shared<PolicyListener>(), late = std::make_shared<PolicyListener>();
  VLRouterCenter::shared().registerTartget<VLSTPolicyUpdateProtocol>(early);

  plover_controls::setPolicy(634, 1);
  plover_controls::setPolicy(999, 1);  // not watched
  VLRouterCenter::shared().registerTartget<VLSTPolicyUpdateProtocol>(late);
  plover_controls::setPolicy(425, 1);
  // Policy 634 already has the value 1, so neither list gets a second 634.
  plover_controls::setPolicy(634, 1);  // unchanged: no broadcast

  EXPECT_EQ(early->heard, (std::vector<std::int32_t>{634, 425}));
  EXPECT_EQ(late->heard, (std::vector<std::int32_t>{425}));  // nothing replayed
  EXPECT_TRUE(env.logContains("policy = 634"));
  EXPECT_FALSE(env.logContains("policy = 999"));
  EXPECT_EQ(VLSTPolicyObserver::shared()->policyIDs().size(), 14u);
}

TEST(StartUpTest, RegistersTabsAndWiresTheHostInOrderWithoutLoadingTheWindow) {
  TaskEnvironment env;
  // Installed before startUp(), which registers its menu items with the host's main menu as it
  // runs.
  app_controls::installSimulatedHost();
  auto mgr = VLSettingMgr::shared();
  mgr->startUp();

  EXPECT_EQ(sideBarOrder(), VLSettingSideBarOrder());
  EXPECT_TRUE(VLNetworkDiagnosticManager::sharedInstance()->isSetUp());
  EXPECT_TRUE(VLDeviceStatusHelper::shared()->isStarted());

  auto menus = app_controls::mainMenu()->registrations();
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[0].item, 1u);
  EXPECT_EQ(menus[1].item, 29u);
  // The cast gives the address of the controller's VQMainMenuItemDelegate part, which need not be
  // the address of the whole object.
  EXPECT_EQ(menus[0].delegate.lock().get(), static_cast<VQMainMenuItemDelegate*>(mgr.get()));

  auto& router = VLRouterCenter::shared();
  // These counts are exact, so a target registered twice fails just as a forgotten one does. A new
  // listener for one of these protocols changes its number.
  EXPECT_EQ(router.targetCountForProtocol<VLVappStatusProtocol>(), 1u);
  // The window, and the download manager, which the diagnostics manager asks whether its component is installed.
  EXPECT_EQ(router.targetCountForProtocol<VLPTSinkProtocol>(), 2u);
  EXPECT_EQ(router.targetCountForProtocol<VLVideoEventProtocol>(), 1u);
  EXPECT_EQ(router.targetCountForProtocol<VLMeetingProtocol>(), 1u);
  EXPECT_EQ(router.targetCountForProtocol<VLPTUIEventCenterProtocol>(), 1u);
  // The window, the Audio tab, the Account tab and the diagnostics page.
  EXPECT_EQ(router.targetCountForProtocol<VLLoginProtocol>(), 4u);
  // All the wiring above works on the controller alone; the window is left for the first show.
  EXPECT_FALSE(mgr->isWindowLoaded());

  // The chat-extension observer removes itself on the first notification.
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount(kNoti_ChatUIEx_Installed), 1u);
  NSNotificationCenter::defaultCenter().postNotificationName(kNoti_ChatUIEx_Installed);
  EXPECT_EQ(NSNotificationCenter::defaultCenter().observerCount(kNoti_ChatUIEx_Installed), 0u);
}

// startUp() has to get through without a host: it logs the missing menu and goes on, and tabs that
// depend on the host are registered but not visible.
TEST(StartUpTest, HiddenRulesAndMissingHostKeepTabsOutOfTheSideBar) {
  TaskEnvironment env;
  // No simulated host: no main application, no SDK store, no main menu.
  VLSettingMgr::shared()->startUp();
  EXPECT_TRUE(env.logContains("IVQMainMenuMgr not available"));
  std::vector<VLSettingTabID> visible;
  VLSettingTabRegisterCenter::shared()->enumerateOrderedTabs([&](const std::shared_ptr<IVLSettingBaseTab>& tab) {
    // visible() may hold no value, and that counts as hidden here.
    if (tab->info()->visible().value_or(false)) visible.push_back(tab->info()->tabID());
  });
  // Recording needs the main application's meeting configuration and My
  // Account its web service; the SDK store's absence keeps Video visible.
  auto expected = VLSettingSideBarOrder();
  // Erasing from the full order keeps the rest in sequence, so the comparison checks the order of
  // the visible tabs too.
  std::erase(expected, VLSettingTabIDRecording);
  std::erase(expected, VLSettingTabIDAccount);
  EXPECT_EQ(visible, expected);
}

// The parameter pairs a language identifier with the extra width expected for it.
class LanguageWidthTest : public ::testing::TestWithParam<std::pair<int, double>> {};

TEST_P(LanguageWidthTest, ExtraWidthFollowsTheLanguage) {
  TaskEnvironment env;
  // Must come before startUp(), so that the width is settled for this language.
  starling_controls::setLanguageIdentifier(GetParam().first);
  VLSettingMgr::shared()->startUp();
  EXPECT_EQ(VLSettingMgr::shared()->languageExtraWidth(), GetParam().second);
}

// Besides the four languages that need more room, 1, 0 and 17 check that other identifiers get no
// extra width; 17 lies right after 16, which does get some.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageWidthTest,
                         ::testing::Values(std::pair{6, 34.0}, std::pair{7, 48.0}, std::pair{10, 24.0},
                                           std::pair{16, 24.0}, std::pair{1, 0.0}, std::pair{0, 0.0},
                                           std::pair{17, 0.0}));
