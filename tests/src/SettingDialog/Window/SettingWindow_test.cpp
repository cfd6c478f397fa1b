#include <gtest/gtest.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLUpgradeMgrProtocol.h"
#include "AppKit/NSGraphicsContext.h"
#include "Osprey/Controls.h"
#include "SettingDialog/BuiltInTabProtocols.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/VLSettingBaseTab.h"
#include "SettingDialog/VLSettingItemMainView.h"
#include "SettingDialog/VLSettingItemViewController.h"
#include "SettingDialog/VLSettingMgr.h"
#include "SettingDialog/VLSettingRightScrollView.h"
#include "SettingDialog/VLSettingSideBarCellView.h"
#include "SettingDialog/VLSettingSideBarRowView.h"
#include "SettingDialog/VLSettingSideBarTableView.h"
#include "SettingDialog/VLSettingTabInfo.h"
#include "SettingDialog/VLSettingWindowContentView.h"
#include "Starling/Controls.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTextBubbleButton.h"
#include "Starling/VLTrackingScrollView.h"
#include "Starling/VLUnsharablePanel.h"
#include "VirtualEffects/Model/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"

namespace {
// Stands in for the effects manager of either process.
class FakeEffectsMgr : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  void closeVirtualEffectsWindow() override { ++closes; }
  int closes = 0;
};
class FakeUpgradeMgr : public VLUpgradeMgrProtocol {
 public:
  void eventTrackingFrom(std::int32_t source, bool showing) override {
    calls.push_back(std::to_string(source) + (showing ? " YES" : " NO"));
  }
  void showUpgradeWindowIn(NSWindow* window) override { calls.push_back(window ? "window" : "nil"); }
  std::vector<std::string> calls;
};

class SettingWindowTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    app_controls::installSimulatedPTApp();
    app_controls::ptAppFacts().canAccessWebService = 1;
    VLRouterCenter::shared().registerSingletonForProtocol<IVLVirtualEffectsMgr>(effects);
    VLRouterCenter::shared().registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effects);
    VLRouterCenter::shared().registerSingletonForProtocol<VLUpgradeMgrProtocol>(upgrade);
  }
  std::shared_ptr<VLSettingMgr> start() {
    auto mgr = VLSettingMgr::shared();
    mgr->startUp();
    return mgr;
  }
  static VLSettingTabID shownTab(VLSettingMgr& mgr) {
    auto item = mgr.selectedItem();
    return item ? item->tabID() : -1;
  }
  static std::vector<VLSettingTabID> rows(VLSettingMgr& mgr) {
    std::vector<VLSettingTabID> ids;
    for (auto& page : mgr.settingItems()) ids.push_back(page->tabID());
    return ids;
  }

  std::shared_ptr<FakeEffectsMgr> effects = std::make_shared<FakeEffectsMgr>();
  std::shared_ptr<FakeUpgradeMgr> upgrade = std::make_shared<FakeUpgradeMgr>();
};
}  // namespace

TEST_F(SettingWindowTest, FramesFollowTheLanguageExtraWidth) {
  struct Case {
    int language;
    double e;
  };
  for (auto c : {Case{1, 0}, Case{10, 24}, Case{16, 24}, Case{6, 34}, Case{7, 48}}) {
    SCOPED_TRACE(c.language);
    starling_controls::setLanguageIdentifier(c.language);
    auto mgr = std::make_shared<VLSettingMgr>();
    mgr->startUp();
    mgr->showWithTabID(1);
    auto w = mgr->window();
    EXPECT_EQ(w->frame().size, (NSSize{800 + c.e, 660}));
    EXPECT_EQ(w->minSize(), (NSSize{800 + c.e, 660}));
    EXPECT_EQ(w->maxSize(), (NSSize{800 + c.e, FLT_MAX_POINTS}));
    EXPECT_EQ(mgr->leftView()->frame(), NSMakeRect(0, 45, 228 + c.e, 615));
    EXPECT_EQ(mgr->searchField()->frame(), NSMakeRect(14, 569, 201 + c.e, 32));
    EXPECT_EQ(mgr->leftScrollView()->frame(), NSMakeRect(10, 12, 210 + c.e, 542));
    EXPECT_EQ(mgr->leftTableView()->frame(), NSMakeRect(0, 0, 210 + c.e, 542));
    EXPECT_EQ(mgr->leftTableView()->tableColumns()[0]->identifier(), "SideBarTableViewColumn");
    EXPECT_EQ(mgr->leftTableView()->tableColumns()[0]->width(), 210 + c.e);
    EXPECT_EQ(mgr->leftTableView()->accessibilityLabel(), "Category List");
    // General is declarative: the page sits in the content view and the right scroll view is out.
    EXPECT_EQ(mgr->rightScrollView()->superview(), nullptr);
    EXPECT_EQ(mgr->selectedItem()->view()->frame(), NSMakeRect(228 + c.e, 45, 572, 615));
    EXPECT_FALSE(w->standardWindowButton(NSWindowButton::Miniaturize)->isEnabled());
    EXPECT_EQ(w->title(), "Settings");
    EXPECT_EQ(w->level(), 3);
    mgr->close();
  }
}

TEST_F(SettingWindowTest, ShowSequenceRunsAppearStepsOnceAndActivationEveryTime) {
  auto mgr = start();
  EXPECT_FALSE(mgr->isWindowLoaded());
  mgr->showWithTabID(4);
  EXPECT_TRUE(mgr->isWindowLoadedAndVisible());
  EXPECT_EQ(shownTab(*mgr), 4);
  EXPECT_EQ(rows(*mgr), (std::vector<VLSettingTabID>{1, 3, 4, 6, 7, 8, 11, 12, 13, 14}));
  EXPECT_EQ(mgr->window()->firstResponder(), mgr->leftTableView());
  EXPECT_EQ(app_controls::webServiceRegisterCount(), 1);
  EXPECT_EQ(effects->closes, 1);
  EXPECT_EQ(mgr->toastCoordinator()->relayoutCount(), 1);
  EXPECT_EQ(mgr->panel()->adjustFrameInScreenCount(), 1);
  EXPECT_TRUE(env.logContains("setting window visible = 1"));

  // show on an open window keeps the tab and runs only the activation.
  mgr->show();
  EXPECT_EQ(shownTab(*mgr), 4);
  EXPECT_EQ(effects->closes, 2);
  EXPECT_EQ(env.logCount("setting window visible = 1"), 1u);
  mgr->close();
  mgr->show();
  EXPECT_EQ(shownTab(*mgr), 1);
  EXPECT_EQ(app_controls::webServiceRegisterCount(), 1);  // created once per process
}

TEST_F(SettingWindowTest, PageTypesReachTheirTabs) {
  auto mgr = start();
  struct Case {
    VLSettingPageType type;
    VLSettingTabID tab;
    std::string deeplink;
  };
  nlohmann::json context = {{kVLSettingAnchorKey, "anchor"}};
  // Out-of-range types open General with the anchor.
  for (auto c : {Case{0, 1, "anchor"}, Case{1, 4, "anchor"}, Case{2, 3, "anchor"}, Case{4, 7, "anchor"},
                 Case{5, 14, "anchor"}, Case{6, 13, "anchor"}, Case{9, 11, "anchor"}, Case{10, 13, ""},
                 Case{13, 12, "anchor"}, Case{15, 8, "anchor"}, Case{42, 1, "anchor"}}) {
    SCOPED_TRACE(c.type);
    mgr->showSettingWithType(c.type, context);
    EXPECT_EQ(shownTab(*mgr), c.tab);
    EXPECT_EQ(mgr->selectedItem()->deeplinkID(), c.deeplink);
    mgr->close();
  }
  mgr->showSettingWithType(-1, context);
  EXPECT_EQ(shownTab(*mgr), 1);
  mgr->close();

  for (VLSettingPageType nothing : {3, 14, 17, 19}) {
    mgr->showSettingWithType(nothing, context);
    EXPECT_FALSE(mgr->isWindowLoadedAndVisible()) << nothing;
  }

  mgr->showSettingWithType(7, context);
  EXPECT_EQ(shownTab(*mgr), 3);
  for (VLSettingPageType type : {12, 16, 18}) mgr->showSettingWithType(type, context);
  auto page = VLSettingVirtualTab::shared()->settingItem();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->requests(), (std::vector<std::string>{"showVB", "showFilters", "showAvatar", "showVirtualEffects"}));
  EXPECT_EQ(page->deeplinkID(), "");  // the follow-ups carry no anchor

  mgr->showSettingWithType(11, context);
  EXPECT_EQ(shownTab(*mgr), 6);
  EXPECT_NE(mgr->alertView(), nullptr);

  // 19 acts only on an open window; Notifications is hidden, so General shows.
  mgr->showSettingWithType(19, context);
  EXPECT_EQ(shownTab(*mgr), 1);
}

TEST_F(SettingWindowTest, MainWindowTabChoosesTheTab) {
  auto mgr = start();
  mgr->showAccordingToMainTabs();  // not logged in
  EXPECT_EQ(shownTab(*mgr), 1);
  mgr->close();
  app_controls::signIn("Ada", "L");
  osprey_controls::installMainRouter(true);
  osprey_controls::setMiniTabsMgrPresent(true);
  // Chat and Phone are other modules' tabs: unregistered here, so General.
  for (const char* id : {"", "Hive Chat", "SMS", "Meetings"}) {
    osprey_controls::setCurrentTabID(id);
    mgr->showAccordingToMainTabs();
    EXPECT_EQ(shownTab(*mgr), 1) << id;
    mgr->close();
  }
}

TEST_F(SettingWindowTest, MainWindowTabReachesPhoneAndChatWhenTheyAreRegistered) {
  auto mgr = start();
  // Stand-ins for the other modules' tabs.
  using OtherTab = VLSettingPageTab<VLSettingItemViewController>;
  auto phone = std::make_shared<OtherTab>(), chat = std::make_shared<OtherTab>();
  auto icon = resourceSvgImage("iconSettingsGeneral");
  ASSERT_TRUE(phone->registerWithTabID(9, "Phone", 800, 7, true, 0, icon, icon));
  ASSERT_TRUE(chat->registerWithTabID(10, "Chat", 900, 9, true, 0, icon, icon));
  osprey_controls::installMainRouter(true);
  osprey_controls::setMiniTabsMgrPresent(true);
  osprey_controls::setCurrentTabID("SMS");
  mgr->showAccordingToMainTabs();  // not logged in: the main window's tab is not asked
  EXPECT_EQ(shownTab(*mgr), 1);
  mgr->close();

  app_controls::signIn("Ada", "L");
  struct Case {
    const char* mainTab;
    VLSettingTabID tab;
  };
  for (auto c : {Case{"", 1}, Case{"Hive Chat", 10}, Case{"Web Chat", 10}, Case{"Phone", 9}, Case{"SMS", 9},
                 Case{"Meetings", 1}}) {
    osprey_controls::setCurrentTabID(c.mainTab);
    mgr->showAccordingToMainTabs();
    EXPECT_EQ(shownTab(*mgr), c.tab) << c.mainTab;
    mgr->close();
  }
}

TEST_F(SettingWindowTest, CloseReleasesEveryPageAndTracksOnce) {
  auto mgr = start();
  mgr->showWithTabID(3);
  auto page = mgr->selectedItem();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->scrollView(), mgr->rightScrollView());
  mgr->close();
  EXPECT_FALSE(mgr->isWindowLoadedAndVisible());
  EXPECT_TRUE(mgr->settingItems().empty());
  EXPECT_EQ(mgr->searchViewController(), nullptr);
  EXPECT_TRUE(mgr->settingContentView()->isHidden());
  EXPECT_EQ(mgr->rightScrollView()->documentView(), nullptr);
  EXPECT_TRUE(env.logContains("setting window visible = 0"));
  auto events = app_controls::tracker()->events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["source"], 0);

  // A second close does nothing more.
  mgr->close();
  EXPECT_EQ(app_controls::tracker()->events().size(), 1u);
  EXPECT_EQ(env.logCount("setting window visible = 0"), 1u);
}

TEST_F(SettingWindowTest, RebuildsWhileClosedFollowTheGuard) {
  auto mgr = start();
  mgr->showWithTabID(4);
  mgr->close();
  // Unforced, tab 0: refused while closed.
  EXPECT_FALSE(mgr->reloadTabs());
  // Forced: runs, creating pages on a closed window; the next close releases them.
  EXPECT_TRUE(mgr->reloadTabs(true));
  EXPECT_FALSE(mgr->settingItems().empty());
  // Unforced, the tab now selected: refused while closed.
  EXPECT_FALSE(mgr->reloadTabsWithTabID(shownTab(*mgr), {}, false));
  // Unforced non-zero tab: selectedItem is a page again, but tab 4 differs from it.
  EXPECT_TRUE(mgr->reloadTabsWithTabID(4, {}, false));
  EXPECT_EQ(shownTab(*mgr), 4);
  mgr->showWithTabID(4);
  mgr->close();
  EXPECT_TRUE(mgr->settingItems().empty());
  // With settingItems emptied, selectedItem is nil and a non-zero tab passes.
  EXPECT_TRUE(mgr->reloadTabsWithTabID(6, {}, false));
}

TEST_F(SettingWindowTest, LevelsSelectionAndDeletedPages) {
  auto mgr = start();
  mgr->showWithTabID(1);
  auto w = mgr->window();
  mgr->setWindowLevel(8);
  EXPECT_EQ(w->level(), 8);
  mgr->setWindowLevel(-1);  // negative: the suitable level
  EXPECT_EQ(w->level(), 3);
  w->miniaturize();
  EXPECT_EQ(w->level(), 0);
  w->deminiaturize();
  EXPECT_EQ(w->level(), 3);

  auto audio = mgr->settingItems()[2];
  EXPECT_TRUE(mgr->makeItemSelected(audio));
  EXPECT_EQ(shownTab(*mgr), 4);
  for (auto stranger : {std::shared_ptr<VLSettingItemViewController>(), std::make_shared<VLSettingItemViewController>()}) {
    EXPECT_FALSE(mgr->makeItemSelected(stranger));
    EXPECT_EQ(mgr->selectedRow(), 0);
    mgr->makeItemSelected(audio);
  }

  // Open, a page about to go triggers a rebuild, which keeps what the tabs hold.
  auto rows = mgr->settingItems().size();
  mgr->aItemWillDelete(audio);
  EXPECT_EQ(mgr->settingItems().size(), rows);
  // Closed, the rebuild is refused and the page is dropped from the rows.
  mgr->close();
  ASSERT_TRUE(mgr->reloadTabs(true));
  auto page = mgr->settingItems()[2];
  mgr->aItemWillDelete(page);
  EXPECT_EQ(mgr->settingItems().size(), rows - 1);
  EXPECT_EQ(std::count(mgr->settingItems().begin(), mgr->settingItems().end(), page), 0);
}

TEST_F(SettingWindowTest, OcclusionCheckRaisesAHiddenWindowAfterHalfASecond) {
  starling_controls::setFloatingWindowLevel(5);
  auto mgr = start();
  mgr->showWithTabID(1);
  auto panel = mgr->panel();
  panel->setAlertView(std::make_shared<NSView>());
  int fronts = panel->orderFrontCount();
  panel->setOcclusionStateForTesting(0);
  env.fastForwardBySeconds(0.4);
  EXPECT_EQ(panel->level(), 3);
  env.fastForwardBySeconds(0.1);
  EXPECT_EQ(panel->level(), 5);
  EXPECT_EQ(panel->alertView(), nullptr);
  EXPECT_EQ(panel->orderFrontCount(), fronts + 1);

  // A close cancels a pending check.
  mgr->show();
  panel->setOcclusionStateForTesting(0);
  mgr->close();
  panel->setLevel(1);
  env.fastForwardBySeconds(1);
  EXPECT_EQ(panel->level(), 1);

  // Every activation restarts the half second.
  mgr->show();
  env.fastForwardBySeconds(0.3);
  mgr->show();
  panel->setOcclusionStateForTesting(0);
  env.fastForwardBySeconds(0.3);
  EXPECT_EQ(panel->level(), 1);
  env.fastForwardBySeconds(0.2);
  EXPECT_EQ(panel->level(), 5);

  // A window that is still visible is left alone.
  mgr->show();
  panel->setLevel(1);
  fronts = panel->orderFrontCount();
  env.fastForwardBySeconds(1);
  EXPECT_EQ(panel->level(), 1);
  EXPECT_EQ(panel->orderFrontCount(), fronts);
}

TEST_F(SettingWindowTest, UpgradeButtonPlacementAndTracking) {
  app_controls::setAccountFacts(false, true, true);
  auto mgr = start();
  mgr->showWithTabID(1);
  auto button = mgr->btnUpgrade();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->title(), "LN_Upgrade_Now_41323");
  EXPECT_EQ(button->bubbleText(), "LN_UpgradeToVeltMore_676695");
  EXPECT_EQ(button->frame().origin, (NSPoint{800 - 23 - button->frame().width(), 10}));
  EXPECT_EQ(upgrade->calls, (std::vector<std::string>{"3 YES"}));
  button->performClick();
  EXPECT_EQ(upgrade->calls, (std::vector<std::string>{"3 YES", "3 NO", "window"}));

  app_controls::setAccountFacts(false, false, true);
  mgr->show();
  EXPECT_EQ(button->superview(), nullptr);
  app_controls::setAccountFacts(false, true, true);
  mgr->show();
  EXPECT_EQ(button->superview(), mgr->settingContentView());
  EXPECT_EQ(mgr->btnUpgrade(), button);
}

TEST_F(SettingWindowTest, PageSwitchMovesTheRightScrollViewAndClearsDeeplinks) {
  auto mgr = start();
  mgr->showWithTabID(1, "link");
  auto general = mgr->selectedItem();
  EXPECT_EQ(general->scrollView(), nullptr);
  mgr->showWithTabID(3);  // native page
  auto video = mgr->selectedItem();
  EXPECT_EQ(general->deeplinkID(), "");
  EXPECT_EQ(general->view()->superview(), nullptr);
  EXPECT_EQ(mgr->rightScrollView()->superview(), mgr->settingContentView());
  EXPECT_EQ(mgr->rightScrollView()->documentView(), video->view());
  EXPECT_EQ(video->view()->frame().size, (NSSize{572, 615}));
  EXPECT_EQ(mgr->rightScrollView()->accessibilityLabel(), video->title() + " settings");
  mgr->showWithTabID(4);  // declarative again
  EXPECT_EQ(mgr->rightScrollView()->superview(), nullptr);
  EXPECT_EQ(mgr->rightScrollView()->documentView(), nullptr);
  // Back to a native page: the right scroll view returns, scrolled to the top.
  mgr->rightScrollView()->scrollToPoint({0, 120});
  mgr->showWithTabID(12);
  EXPECT_EQ(mgr->rightScrollView()->superview(), mgr->settingContentView());
  EXPECT_EQ(mgr->rightScrollView()->documentVisibleRect().origin, (NSPoint{0, 0}));
  int before = mgr->window()->keyViewLoopRecalculations();
  env.runUntilIdle();
  EXPECT_GT(mgr->window()->keyViewLoopRecalculations(), before);
}

TEST_F(SettingWindowTest, FindsAStaleMainViewLeftInTheContentView) {
  auto mgr = start();
  mgr->showWithTabID(4);
  auto audio = mgr->selectedItem();
  // A stale page view on top of the content view wins the first strategy.
  auto strayPage = std::make_shared<VLSettingItemViewController>();
  mgr->settingContentView()->addSubview(strayPage->view());
  EXPECT_EQ(mgr->findTheShowingItem(), strayPage);
  strayPage->view()->removeFromSuperview();
  EXPECT_EQ(mgr->findTheShowingItem(), audio);
  // A released controller leaves its view answering nil.
  auto view = std::dynamic_pointer_cast<VLSettingItemMainView>(strayPage->view());
  strayPage.reset();
  EXPECT_EQ(view->enclosingViewController(), nullptr);
  // Left on top of the content view, such a view gives no answer: the page
  // under it is found and taken down by the next switch.
  mgr->settingContentView()->addSubview(view);
  EXPECT_EQ(mgr->findTheShowingItem(), audio);
  mgr->leftTableView()->selectRow(0);
  EXPECT_EQ(audio->view()->superview(), nullptr);
  view->removeFromSuperview();

  // With a native page on screen, the right scroll view's document wins over
  // any page view in the content view.
  mgr->showWithTabID(3);
  auto video = mgr->selectedItem();
  auto other = std::make_shared<VLSettingItemViewController>();
  mgr->settingContentView()->addSubview(other->view());
  EXPECT_EQ(mgr->findTheShowingItem(), video);
}

TEST_F(SettingWindowTest, ReloadSendsOneSelectionNotice) {
  auto mgr = start();
  mgr->showWithTabID(1);
  auto table = mgr->leftTableView();
  auto page = mgr->selectedItem();
  // The page on screen is selected again: only a navigate, no take-down.
  EXPECT_TRUE(mgr->reloadTabs());
  EXPECT_EQ(page->view()->superview(), mgr->settingContentView());
  // A rebuild for the tab on screen hands it the deep link and leaves it up
  // (a take-down would have cleared the link).
  EXPECT_TRUE(mgr->reloadTabsWithTabID(1, "again", false));
  EXPECT_EQ(page->deeplinkID(), "again");
  EXPECT_EQ(page->view()->superview(), mgr->settingContentView());
  EXPECT_TRUE(table->tableViewSelectionDidChangeEnabled());
  // Selecting by the table's own selection drives one switch.
  table->selectRow(2);
  EXPECT_EQ(shownTab(*mgr), 4);
  EXPECT_EQ(page->view()->superview(), nullptr);
}

TEST_F(SettingWindowTest, HoverByKeysAndMouse) {
  VLSpeecher::resetForTesting();
  auto mgr = start();
  mgr->showWithTabID(1);
  auto table = mgr->leftTableView();
  auto hoveredRow = [&] { return table->rowForView(table->latestHoveredRowView().get()); };

  table->keyDown(NSEvent::keyDown(126));  // Up from row 0: nothing
  EXPECT_EQ(table->latestHoveredRowView(), nullptr);
  table->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(hoveredRow(), 1);
  EXPECT_EQ(table->selectedRow(), 0);  // arrows never move the selection
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting().back(), mgr->settingItems()[1]->title());
  table->keyDown(NSEvent::keyDown(49));  // space selects the hovered row
  EXPECT_EQ(table->selectedRow(), 1);
  EXPECT_EQ(shownTab(*mgr), 3);

  // Skips a row without a view.
  table->discardRowViewForTesting(2);
  table->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(hoveredRow(), 3);

  // Last row: Down changes nothing.
  auto last = table->numberOfRows() - 1;
  while (hoveredRow() < last) table->keyDown(NSEvent::keyDown(125));
  table->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(hoveredRow(), last);

  // The mouse: row under it, then leaving clears.
  auto rowRect = table->rectOfRow(4);
  NSPoint inWindow{45 + 10 + 5, 660 - 45 - 12 - 542 + 0};  // unused shape check below
  (void)inWindow;
  NSEvent::setMouseLocationForTesting({0, 0});
  auto origin = table->convertPointFromWindow({0, 0});
  NSEvent::setMouseLocationForTesting({-origin.x + 5, -origin.y + rowRect.minY() + 5});
  mgr->mouseMovedOnView(mgr->leftScrollView().get());
  EXPECT_EQ(hoveredRow(), 4);
  mgr->mouseExitedView(mgr->leftScrollView().get());
  EXPECT_EQ(table->latestHoveredRowView(), nullptr);
}

TEST_F(SettingWindowTest, NothingSelectedStartsTheWalkAtRowOne) {
  auto mgr = start();
  mgr->showWithTabID(1);
  auto table = mgr->leftTableView();
  table->setAllowsEmptySelection(true);
  table->deselectAll();
  auto hoveredRow = [&] { return table->rowForView(table->latestHoveredRowView().get()); };
  table->keyDown(NSEvent::keyDown(125));
  EXPECT_EQ(hoveredRow(), 2);
  mgr->mouseExitedView(nullptr);
  table->keyDown(NSEvent::keyDown(126));
  EXPECT_EQ(hoveredRow(), 0);
}

TEST_F(SettingWindowTest, OtherKeysReachTheTablesOwnHandling) {
  auto mgr = start();
  mgr->showWithTabID(1);
  struct Recorder : NSView {
    void keyDown(const NSEvent& e) override { keys.push_back(e.keyCode); }
    std::vector<int> keys;
  };
  auto recorder = std::make_shared<Recorder>();
  mgr->leftTableView()->setNextResponder(recorder);
  for (int key : {123, 124, 125, 126, 36, 49}) mgr->leftTableView()->keyDown(NSEvent::keyDown(static_cast<std::uint16_t>(key)));
  EXPECT_EQ(recorder->keys, (std::vector<int>{123, 124}));
}

TEST_F(SettingWindowTest, RowFillsAndCellColours) {
  auto mgr = start();
  mgr->showWithTabID(1);
  auto table = mgr->leftTableView();
  auto row0 = std::dynamic_pointer_cast<VLSettingSideBarRowView>(table->rowViewAtRow(0, false));
  auto row1 = std::dynamic_pointer_cast<VLSettingSideBarRowView>(table->rowViewAtRow(1, false));
  auto cell0 = std::dynamic_pointer_cast<VLSettingSideBarCellView>(row0->viewAtColumn(0));
  NSGraphicsContext context;
  NSGraphicsContext::push(&context);

  // Key window, table first responder: strong selection.
  row0->display();
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnPriHoverBgColor());
  EXPECT_EQ(context.operations()[0].rect, NSMakeRect(4, 0, 202, 36));
  EXPECT_EQ(context.operations()[0].xRadius, 8);
  EXPECT_TRUE(cell0->inDarkBackground());
  EXPECT_EQ(cell0->titleTextField()->textColor(), NSColor::whiteColor());
  EXPECT_EQ(cell0->iconImageView()->image(), cell0->cellInfo()->selectedIcon());

  // Light selection or focus elsewhere: tertiary fill.
  context.clear();
  row0->setLightSelection(true);
  row0->display();
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  row0->setLightSelection(false);
  mgr->window()->makeFirstResponder(mgr->searchField());
  context.clear();
  row0->display();
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  EXPECT_EQ(cell0->titleTextField()->textColor(), VLHexColor(0x323539, 0xF2F2F7));

  // Focus in the table of a window that is not key: tertiary fill, normal icon.
  mgr->window()->makeFirstResponder(table);
  mgr->window()->setKeyForTesting(false);
  context.clear();
  row0->display();
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  EXPECT_EQ(cell0->iconImageView()->image(), cell0->cellInfo()->normalIcon());
  EXPECT_EQ(cell0->titleTextField()->textColor(), VLHexColor(0x323539, 0xF2F2F7));
  mgr->window()->setKeyForTesting(true);

  // Selected and hovered: the selection fill alone; the title takes the hover
  // colour unless the selection is strong.
  row0->mouseHover(true);
  context.clear();
  row0->display();
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnPriHoverBgColor());
  EXPECT_EQ(cell0->titleTextField()->textColor(), NSColor::whiteColor());
  mgr->window()->makeFirstResponder(mgr->searchField());
  context.clear();
  row0->display();
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, StarlingColor::vlBtnTriHoverBgColor());
  EXPECT_EQ(cell0->titleTextField()->textColor(), VLHexColor(0x323539, 0xFFFFFF));
  row0->mouseHover(false);

  // Hover on an unselected row.
  context.clear();
  row1->mouseHover(true);
  row1->display();
  ASSERT_EQ(context.operations().size(), 1u);
  EXPECT_EQ(context.operations()[0].color, VLHexColor(0xF7F7FA, 0x3D3D3D));
  auto cell1 = std::dynamic_pointer_cast<VLSettingSideBarCellView>(row1->viewAtColumn(0));
  EXPECT_EQ(cell1->titleTextField()->textColor(), VLHexColor(0x323539, 0xFFFFFF));
  NSGraphicsContext::pop();

  // themeRefresh in the classic theme.
  row0->themeRefresh();
  EXPECT_EQ(NSGraphicsContext::currentContext().fillColor(), StarlingColor::vlBtnPriHoverBgColor());
}

TEST_F(SettingWindowTest, CellBadgeAndAccessibility) {
  starling_controls::setSystemMajorVersion(10);
  auto info = VLSettingTabInfo::tabInfoWithTabID(4, "Audio", 300, 2, true, 0, std::make_shared<NSImage>("n", NSSize{}),
                                                 std::make_shared<NSImage>("s", NSSize{}));
  auto cell = VLSettingSideBarCellView::initWithFrame({});
  EXPECT_FALSE(cell->badgeView()->isHidden());
  EXPECT_EQ(VLSettingSideBarCellView::badgeInset(), 28);
  // The title's right edge: 8 before the badge, or the badge inset from the cell's edge.
  auto titleRight = [&]() -> std::pair<std::shared_ptr<NSView>, double> {
    for (auto& c : cell->constraints())
      if (c.firstItem.lock() == cell->titleTextField() && c.firstAttribute == NSLayoutConstraint::Attribute::Right)
        return {c.secondItem.lock(), c.constant};
    return {};
  };
  info->setTrail(1);
  cell->setCellInfo(info);
  EXPECT_EQ(cell->accessibilityLabel(), "Audio, NEW");
  EXPECT_EQ(titleRight(), (std::pair<std::shared_ptr<NSView>, double>{cell->badgeView(), -8}));
  info->setTrail(0);
  cell->setCellInfo(info);
  EXPECT_EQ(cell->accessibilityLabel(), "Audio");
  EXPECT_TRUE(cell->badgeView()->isHidden());
  EXPECT_EQ(titleRight(), (std::pair<std::shared_ptr<NSView>, double>{cell, -28}));
  EXPECT_EQ(cell->titleTextField()->lineBreakMode(), NSLineBreakByTruncatingTail);
  starling_controls::setSystemMajorVersion(14);
  EXPECT_EQ(VLSettingSideBarCellView::badgeInset(), 8);
}

TEST_F(SettingWindowTest, ContentViewTitleAndDivider) {
  auto view = VLSettingWindowContentView::initWithFrame(NSMakeRect(0, 0, 800, 660));
  EXPECT_EQ(view->layer().backgroundColor, StarlingColor::colorWithTokenName("FillDefault"));
  EXPECT_EQ(view->titleLabel()->stringValue(), "Settings");
  EXPECT_EQ(view->titleLabel()->font().typography, 5);
  EXPECT_EQ(view->divider()->vlBackgroundColor(), VLHexColor(0xEBEEF4, 0x1A1A1A));
  int centred = 0, dividerTop = 0;
  for (auto& c : view->constraints()) {
    if (c.firstItem.lock() == view->titleLabel() && c.firstAttribute == NSLayoutConstraint::Attribute::CenterX &&
        c.secondItem.lock() == view && c.constant == 0)
      ++centred;
    if (c.firstItem.lock() == view->divider() && c.firstAttribute == NSLayoutConstraint::Attribute::Top &&
        c.constant == 44)
      ++dividerTop;
  }
  EXPECT_EQ(centred, 1);
  EXPECT_EQ(dividerTop, 1);
  using Attr = NSLayoutConstraint::Attribute;
  struct Placement {
    std::shared_ptr<NSView> item;
    Attr attribute;
    double constant;
    bool toContentView;
  };
  for (const auto& p : {Placement{view->titleLabel(), Attr::Top, 13, true},
                        Placement{view->divider(), Attr::Leading, 0, true},
                        Placement{view->divider(), Attr::Trailing, 0, true},
                        Placement{view->divider(), Attr::Height, 1, false}}) {
    SCOPED_TRACE(static_cast<int>(p.attribute));
    int found = 0;
    for (auto& c : view->constraints())
      if (c.firstItem.lock() == p.item && c.firstAttribute == p.attribute && c.constant == p.constant &&
          (c.secondItem.lock() == view) == p.toContentView)
        ++found;
    EXPECT_EQ(found, 1);
  }
  EXPECT_EQ(view->titleLabel()->textColor(), StarlingColor::colorWithTokenName("TextStrongerNeutral"));
  EXPECT_NE(view->describeTree().find("VLSettingWindowContentView (0, 0, 800, 660)"), std::string::npos);
}

TEST_F(SettingWindowTest, AdvanceModeWithoutControllerReadsNo) {
  auto page = std::make_shared<VLSettingItemViewController>();
  page->setVUIAdvanceMode(true);
  EXPECT_FALSE(page->DunlinAdvanceMode());
  EXPECT_EQ(page->tabID(), 0);
}

TEST_F(SettingWindowTest, ATallerWindowKeepsTheSearchFieldAboveTheSideBar) {
  auto mgr = start();
  mgr->showWithTabID(1);
  auto w = mgr->window();
  w->setFrame(NSMakeRect(0, 0, 800, 760));
  // The left view is not flipped: the field keeps its distance to the top.
  EXPECT_EQ(mgr->leftView()->frame(), NSMakeRect(0, 45, 228, 715));
  EXPECT_EQ(mgr->searchField()->frame(), NSMakeRect(14, 669, 201, 32));
  EXPECT_EQ(mgr->leftScrollView()->frame(), NSMakeRect(10, 12, 210, 642));
  EXPECT_GE(mgr->searchField()->frame().origin.y, 12 + mgr->leftScrollView()->frame().height());
  mgr->close();
}

TEST_F(SettingWindowTest, AMinimisedWindowShownAgainFloatsAgain) {
  auto mgr = start();
  mgr->showWithTabID(1);
  auto w = mgr->window();
  w->miniaturize();
  ASSERT_EQ(w->level(), 0);
  mgr->showWithTabID(4);
  EXPECT_FALSE(w->isMiniaturized());
  EXPECT_EQ(w->level(), 3);
  // Ordered front by any other road, it floats as well.
  w->miniaturize();
  w->orderFront();
  EXPECT_EQ(w->level(), 3);
  mgr->close();
}

TEST_F(SettingWindowTest, ASearchPageMadeWithAnEmptySideBarGoesAtClose) {
  auto mgr = std::make_shared<VLSettingMgr>();  // never started: no tab registered
  mgr->show();
  ASSERT_TRUE(mgr->settingItems().empty());
  mgr->window()->makeFirstResponder(mgr->searchField());
  mgr->searchField()->typeTextForTesting("audio");
  ASSERT_NE(mgr->searchViewController(), nullptr);
  mgr->close();
  EXPECT_EQ(mgr->searchViewController(), nullptr);
  // The meeting side heard of no page, so it is not told of the close either.
  EXPECT_FALSE(env.logContains("setting window visible = 0"));
}
