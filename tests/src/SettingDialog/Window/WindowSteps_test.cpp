// The order of the Settings window's show, activation and close steps, seen
// by a probe tab, its page and the host's hooks, each noting the state the
// steps before it must have left.

#include <gtest/gtest.h>

#include "App/HostNotifications.h"
#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLCEventTrackerProtocol.h"
#include "App/VLMTSettingProtocol.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/Window/VLSettingWindowContentView.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUnsharablePanel.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"

namespace {
// The probe tab's id, one no page of the table uses.
constexpr VLSettingTabID kProbeTabID = 20;
using Log = std::vector<std::string>;
// The probes share this one log, so entries from different objects stand in call order. SetUp
// empties it and the tests clear it between phases, which lets each expected list describe a
// single phase.
Log gLog;

std::string yesNo(bool on) { return on ? "1" : "0"; }
std::shared_ptr<VLSettingMgr> mgr() { return VLSettingMgr::shared(); }
// Reads the live manager at the moment of the call, so each entry shows the content view as the
// steps before it left it.
std::string contentHidden() { return "content hidden " + yesNo(mgr()->settingContentView()->isHidden()); }
// The count is reduced to 0 or 1: the log tells whether anything listens for process termination,
// not how many observers there are.
std::string observers() {
  return "observers " + yesNo(NSNotificationCenter::defaultCenter().observerCount(kNoti_PTProcessShouldTerminate) > 0);
}

class ProbePage : public VLSettingItemViewController {
 public:
  // The base class runs first, so the entry describes the state after its own handling of the
  // appearance.
  void viewWillAppear() override {
    VLSettingItemViewController::viewWillAppear();
    gLog.push_back("page appear, " + contentHidden());
  }
  // The window level, the observers and the content view are noted together because closing
  // changes all three before the page is told that it disappears.
  void viewWillDisappear() override {
    VLSettingItemViewController::viewWillDisappear();
    gLog.push_back("page disappear, level " + std::to_string(mgr()->window()->level()) + ", " + observers() + ", " +
                   contentHidden());
  }
  // The base is not called: a navigation leaves a log entry and does nothing else.
  void navigateToDeeplink() override { gLog.push_back("page navigate"); }
};

class ProbeTab : public VLSettingPageTab<ProbePage> {
 public:
  void windowWillAppear() override { gLog.push_back("willAppear"); }
  // Whether the window is already visible tells the two uses apart: a show activates before the
  // window is on screen (0), a repeated show finds it open (1).
  void windowWillActivate() override {
    gLog.push_back("willActivate, shown " + yesNo(mgr()->isWindowLoadedAndVisible()));
  }
  void windowDidBecomeKey() override { gLog.push_back("didBecomeKey"); }
  // Takes a snapshot of values that the window changes just after this call. Comparing it with the
  // effects entry that follows shows which silent steps ran in between.
  void windowDidAppear() override {
    auto m = mgr();
    gLog.push_back("didAppear, " + contentHidden() + ", search \"" + m->searchField()->text() + "\", responder table " +
                   yesNo(m->window()->firstResponder() == m->leftTableView()) + ", sinks " +
                   std::to_string(app_controls::webServiceRegisterCount()));
  }
  // Logs before forwarding, so the entry holds the level and content view as they were on arrival.
  // The base handling still runs, so the tab closes like an ordinary page tab.
  void windowWillClose(const NSNotification& notification) override {
    gLog.push_back("willClose, level " + std::to_string(mgr()->window()->level()) + ", " + contentHidden());
    VLSettingPageTab<ProbePage>::windowWillClose(notification);
  }
};

// Stands in for the effects manager of either process.
class ProbeEffects : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  // Both interfaces declare this method, and the single override serves both. As the fake is
  // registered under each of them, one "effects" entry per activation also shows that only one of
  // the two is asked to close.
  void closeVirtualEffectsWindow() override {
    auto m = mgr();
    gLog.push_back("effects, search \"" + m->searchField()->text() + "\", responder table " +
                   yesNo(m->window()->firstResponder() == m->leftTableView()) + ", sinks " +
                   std::to_string(app_controls::webServiceRegisterCount()) + ", relayouts " +
                   std::to_string(m->toastCoordinator()->relayoutCount()));
  }
};

class ProbeUpgrade : public VLUpgradeMgrProtocol {
 public:
  // Both counts grow with each activation, so they show that the toast relayout and the frame
  // adjustment have already happened when the upgrade manager is told.
  void eventTrackingFrom(std::int32_t source, bool showing) override {
    gLog.push_back("upgrade " + std::to_string(source) + " " + yesNo(showing) + ", relayouts " +
                   std::to_string(mgr()->toastCoordinator()->relayoutCount()) + ", adjusted " +
                   std::to_string(mgr()->panel()->adjustFrameInScreenCount()));
  }
  void showUpgradeWindowIn(NSWindow*) override {}
};

class ProbeMeeting : public VLMTSettingProtocol {
 public:
  // The page count and the search page matter most on closing: zero for both means that the pages
  // were dropped before the meeting side hears that the window is gone.
  void ptWindowStatusChange(bool isVisible) override {
    auto m = mgr();
    gLog.push_back("visible " + yesNo(isVisible) + ", " + observers() + ", pages " +
                   std::to_string(m->settingItems().size()) + ", search page " +
                   yesNo(m->searchViewController() != nullptr));
  }
};

class ProbeTracker : public VLCEventTrackerProtocol {
 public:
  // Left silent on purpose, so that only the variant with a source adds entries to the log.
  void trackSettingInteractionOfCategory(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const nlohmann::json&,
                                         const nlohmann::json&, const nlohmann::json&) override {}
  void trackSettingInteractionWithSource(std::int32_t source, std::int32_t feature, std::int32_t location,
                                         std::int32_t name, const nlohmann::json& context) override {
    gLog.push_back("track " + std::to_string(source) + "/" + std::to_string(feature) + "/" + std::to_string(location) +
                   "/" + std::to_string(name) + (context.is_null() ? ", nil" : ", context"));
  }
};

class WindowStepsTest : public VeltModuleTest {
 protected:
  // The log is emptied first and the fakes are in the router before startUp, so whatever the
  // window asks for from then on reaches a probe. The probe tab is registered last, on a manager
  // that is already started.
  void SetUp() override {
    gLog.clear();
    VeltModuleTest::SetUp();
    app_controls::installSimulatedPTApp();
    app_controls::setAccountFacts(false, true, true);
    auto& router = VLRouterCenter::shared();
    auto effectsFake = std::make_shared<ProbeEffects>();
    router.registerSingletonForProtocol<IVLVirtualEffectsMgr>(effectsFake);
    router.registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effectsFake);
    router.registerSingletonForProtocol<VLUpgradeMgrProtocol>(std::make_shared<ProbeUpgrade>());
    router.registerSingletonForProtocol<VLMTSettingProtocol>(std::make_shared<ProbeMeeting>());
    router.registerClassForProtocol<VLCEventTrackerProtocol>(std::make_shared<ProbeTracker>());
    mgr()->startUp();
    // Last in the side bar, declarative.
    ASSERT_TRUE(probe->registerWithTabID(kProbeTabID, "Probe", 100000, 13, false, 0,
                                         resourceSvgImage("iconSettingsGeneral"),
                                         resourceSvgImage("iconSettingsGeneral_s")));
  }
  // Built together with the fixture, so it exists before SetUp registers it. The test framework
  // makes a new fixture for each test, which keeps one test's probe out of the next.
  std::shared_ptr<ProbeTab> probe = std::make_shared<ProbeTab>();
};
}  // namespace

// Follows one window through a first show, a repeated show, a close and a reopening. The phases
// depend on each other: counters carry on from one to the next, and the reopening relies on what
// the close left behind.
TEST_F(WindowStepsTest, ShowActivateAndCloseRunTheirStepsInOrder) {
  auto m = mgr();
  m->showWithTabID(kProbeTabID);
  // Values that differ between neighbouring entries place the silent steps. From didAppear to
  // effects, sinks goes from 0 to 1 and the side bar table takes the focus; from effects to
  // upgrade, relayouts goes from 0 to 1.
  EXPECT_EQ(gLog, (Log{
                      "visible 1, observers 1, pages 0, search page 0",
                      "willAppear",
                      "willActivate, shown 0",
                      "didBecomeKey",
                      "page appear, content hidden 0",
                      "didAppear, content hidden 0, search \"\", responder table 0, sinks 0",
                      "effects, search \"\", responder table 1, sinks 1, relayouts 0",
                      "upgrade 3 1, relayouts 1, adjusted 1",
                  }));

  // On an open window only the activation runs; the page on screen is asked
  // to navigate again.
  gLog.clear();
  m->show();
  // Sinks stays at 1, so activating again does not register a second time, while the relayout and
  // the frame adjustment each run once more, going from 1 to 2.
  EXPECT_EQ(gLog, (Log{
                      "willActivate, shown 1",
                      "page navigate",
                      "effects, search \"\", responder table 1, sinks 1, relayouts 1",
                      "upgrade 3 1, relayouts 2, adjusted 2",
                  }));

  gLog.clear();
  // Gives the close a search page to drop; without it, "search page 0" in the last entry would
  // hold trivially. The level is changed for the same reason, to make its reset visible.
  m->createSearchViewController();
  m->window()->setLevel(7);
  m->close();
  // The tab still sees level 7 and a visible content view. By the time the page disappears the
  // level is 3, the observers are gone and the content is hidden; the meeting side is told last.
  EXPECT_EQ(gLog, (Log{
                      "track 0/63/46/38, nil",
                      "willClose, level 7, content hidden 0",
                      "page disappear, level 3, observers 0, content hidden 1",
                      "visible 0, observers 0, pages 0, search page 0",
                  }));

  // The next show starts from a hidden content view and clears the search
  // text only after the registry's did-appear.
  gLog.clear();
  // Text is put in while the window is closed, so the log can show when it goes: didAppear still
  // reads "left over", the effects entry reads an empty field.
  m->searchField()->setText("left over");
  m->showWithTabID(kProbeTabID);
  // Some state outlives the close: the table still has the focus at didAppear, sinks is already 1,
  // and relayouts continues from 2, so closing added no relayout.
  EXPECT_EQ(gLog, (Log{
                      "visible 1, observers 1, pages 0, search page 0",
                      "willAppear",
                      "willActivate, shown 0",
                      "didBecomeKey",
                      "page appear, content hidden 1",
                      "didAppear, content hidden 0, search \"left over\", responder table 1, sinks 1",
                      "effects, search \"\", responder table 1, sinks 1, relayouts 2",
                      "upgrade 3 1, relayouts 3, adjusted 3",
                  }));
}

TEST_F(WindowStepsTest, EscapeInTheSideBarClosesTheWindow) {
  auto m = mgr();
  m->showWithTabID(VLSettingTabIDGeneral);
  // The key press is meant for the side bar, so the test stops here if the table does not have the
  // focus.
  ASSERT_EQ(m->window()->firstResponder(), m->leftTableView());
  gLog.clear();
  m->window()->sendKeyDown(53);
  EXPECT_FALSE(m->isWindowLoadedAndVisible());
  EXPECT_TRUE(m->settingItems().empty());
  // Only the first entry is checked: the tracking call comes before the other logged close steps,
  // just as when close is called directly.
  EXPECT_EQ(gLog.front(), "track 0/63/46/38, nil");
}
