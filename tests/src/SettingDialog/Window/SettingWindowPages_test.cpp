// Which page the Settings window shows: page types, the main window's tab,
// switching, selecting and rebuilding pages, and finding the one on screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "App/PTAppControls.h"
#include "Osprey/Controls.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/Page/VLSettingItemMainView.h"
#include "SettingDialog/Page/VLSettingRightScrollView.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingWindowContentView.h"
#include "SettingWindowFixture.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLUnsharablePanel.h"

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
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDGeneral);
  mgr->close();

  for (VLSettingPageType nothing : {3, 14, 17, 19}) {
    mgr->showSettingWithType(nothing, context);
    EXPECT_FALSE(mgr->isWindowLoadedAndVisible()) << nothing;
  }

  mgr->showSettingWithType(7, context);
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDVideo);
  for (VLSettingPageType type : {12, 16, 18}) mgr->showSettingWithType(type, context);
  auto page = VLSettingVirtualTab::shared()->settingItem();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->requests(), (std::vector<std::string>{"showVB", "showFilters", "showAvatar", "showVirtualEffects"}));
  EXPECT_EQ(page->deeplinkID(), "");  // the follow-ups carry no anchor

  mgr->showSettingWithType(11, context);
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDMeeting);
  EXPECT_NE(mgr->alertView(), nullptr);

  // 19 acts only on an open window; Notifications is hidden, so General shows.
  mgr->showSettingWithType(19, context);
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDGeneral);
}

TEST_F(SettingWindowTest, MainWindowTabChoosesTheTab) {
  auto mgr = start();
  mgr->showAccordingToMainTabs();  // not logged in
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDGeneral);
  mgr->close();
  app_controls::signIn("Ada", "L");
  osprey_controls::installMainRouter(true);
  osprey_controls::setMiniTabsMgrPresent(true);
  // Chat and Phone are other modules' tabs: unregistered here, so General.
  for (const char* id : {"", "Hive Chat", "SMS", "Meetings"}) {
    osprey_controls::setCurrentTabID(id);
    mgr->showAccordingToMainTabs();
    EXPECT_EQ(shownTab(*mgr), VLSettingTabIDGeneral) << id;
    mgr->close();
  }
}

TEST_F(SettingWindowTest, MainWindowTabReachesPhoneAndChatWhenTheyAreRegistered) {
  auto mgr = start();
  // Stand-ins for the other modules' tabs.
  using OtherTab = VLSettingPageTab<VLSettingItemViewController>;
  auto phone = std::make_shared<OtherTab>(), chat = std::make_shared<OtherTab>();
  auto icon = resourceSvgImage("iconSettingsGeneral");
  ASSERT_TRUE(phone->registerWithTabID(VLSettingTabIDPhone, "Phone", 800, 7, true, 0, icon, icon));
  ASSERT_TRUE(chat->registerWithTabID(VLSettingTabIDChat, "Chat", 900, 9, true, 0, icon, icon));
  osprey_controls::installMainRouter(true);
  osprey_controls::setMiniTabsMgrPresent(true);
  osprey_controls::setCurrentTabID("SMS");
  mgr->showAccordingToMainTabs();  // not logged in: the main window's tab is not asked
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDGeneral);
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

TEST_F(SettingWindowTest, RebuildsWhileClosedFollowTheGuard) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDAudio);
  mgr->close();
  // Unforced, tab 0: refused while closed.
  EXPECT_FALSE(mgr->reloadTabs());
  // Forced: runs, creating pages on a closed window; the next close releases them.
  EXPECT_TRUE(mgr->reloadTabs(true));
  EXPECT_FALSE(mgr->settingItems().empty());
  // Unforced, the tab now selected: refused while closed.
  EXPECT_FALSE(mgr->reloadTabsWithTabID(shownTab(*mgr), {}, false));
  // Unforced non-zero tab: selectedItem is a page again, but tab 4 differs from it.
  EXPECT_TRUE(mgr->reloadTabsWithTabID(VLSettingTabIDAudio, {}, false));
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDAudio);
  mgr->showWithTabID(VLSettingTabIDAudio);
  mgr->close();
  EXPECT_TRUE(mgr->settingItems().empty());
  // With settingItems emptied, selectedItem is nil and a non-zero tab passes.
  EXPECT_TRUE(mgr->reloadTabsWithTabID(VLSettingTabIDMeeting, {}, false));
}

TEST_F(SettingWindowTest, LevelsSelectionAndDeletedPages) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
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
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDAudio);
  for (auto stranger :
       {std::shared_ptr<VLSettingItemViewController>(), std::make_shared<VLSettingItemViewController>()}) {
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

TEST_F(SettingWindowTest, PageSwitchMovesTheRightScrollViewAndClearsDeeplinks) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral, "link");
  auto general = mgr->selectedItem();
  EXPECT_EQ(general->scrollView(), nullptr);
  mgr->showWithTabID(VLSettingTabIDVideo);  // native page
  auto video = mgr->selectedItem();
  EXPECT_EQ(general->deeplinkID(), "");
  EXPECT_EQ(general->view()->superview(), nullptr);
  EXPECT_EQ(mgr->rightScrollView()->superview(), mgr->settingContentView());
  EXPECT_EQ(mgr->rightScrollView()->documentView(), video->view());
  EXPECT_EQ(video->view()->frame().size, (NSSize{572, 615}));
  EXPECT_EQ(mgr->rightScrollView()->accessibilityLabel(), video->title() + " settings");
  mgr->showWithTabID(VLSettingTabIDAudio);  // declarative again
  EXPECT_EQ(mgr->rightScrollView()->superview(), nullptr);
  EXPECT_EQ(mgr->rightScrollView()->documentView(), nullptr);
  // Back to a native page: the right scroll view returns, scrolled to the top.
  mgr->rightScrollView()->scrollToPoint({0, 120});
  mgr->showWithTabID(VLSettingTabIDShortcut);
  EXPECT_EQ(mgr->rightScrollView()->superview(), mgr->settingContentView());
  EXPECT_EQ(mgr->rightScrollView()->documentVisibleRect().origin, (NSPoint{0, 0}));
  int before = mgr->window()->keyViewLoopRecalculations();
  env.runUntilIdle();
  EXPECT_GT(mgr->window()->keyViewLoopRecalculations(), before);
}

TEST_F(SettingWindowTest, FindsAStaleMainViewLeftInTheContentView) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDAudio);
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
  mgr->showWithTabID(VLSettingTabIDVideo);
  auto video = mgr->selectedItem();
  auto other = std::make_shared<VLSettingItemViewController>();
  mgr->settingContentView()->addSubview(other->view());
  EXPECT_EQ(mgr->findTheShowingItem(), video);
}

TEST_F(SettingWindowTest, ReloadSendsOneSelectionNotice) {
  auto mgr = start();
  mgr->showWithTabID(VLSettingTabIDGeneral);
  auto table = mgr->leftTableView();
  auto page = mgr->selectedItem();
  // The page on screen is selected again: only a navigate, no take-down.
  EXPECT_TRUE(mgr->reloadTabs());
  EXPECT_EQ(page->view()->superview(), mgr->settingContentView());
  // A rebuild for the tab on screen hands it the deep link and leaves it up
  // (a take-down would have cleared the link).
  EXPECT_TRUE(mgr->reloadTabsWithTabID(VLSettingTabIDGeneral, "again", false));
  EXPECT_EQ(page->deeplinkID(), "again");
  EXPECT_EQ(page->view()->superview(), mgr->settingContentView());
  EXPECT_TRUE(table->tableViewSelectionDidChangeEnabled());
  // Selecting by the table's own selection drives one switch.
  table->selectRow(2);
  EXPECT_EQ(shownTab(*mgr), VLSettingTabIDAudio);
  EXPECT_EQ(page->view()->superview(), nullptr);
}

TEST_F(SettingWindowTest, AdvanceModeWithoutControllerReadsNo) {
  auto page = std::make_shared<VLSettingItemViewController>();
  page->setVUIAdvanceMode(true);
  EXPECT_FALSE(page->DunlinAdvanceMode());
  EXPECT_EQ(page->tabID(), 0);
}
