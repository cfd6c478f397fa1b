/*
 * Runs the settings search from text typed in the field, through the simulated search engine and
 * the result page, to the tab and item that a picked result leads to. The fixture installs a
 * simulated host and the effects singletons, then starts VLSettingMgr on the General tab; the
 * window tests share that manager and its search field. A picked result enters as event 244, and
 * the scroll it causes is queued, so records are compared only after the environment has run idle.
 * The later tests build the search page and VUIRootView directly, without the manager, and send
 * events straight to the page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "Curlew/Controls.h"
#include "Curlew/SettingPanelSearch.h"
#include "Curlew/VUIClientMgr.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dunlin/Controls.h"
#include "Dunlin/VuiNSView.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualTab.h"
#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"
#include "SettingDialog/Page/VUIRootView.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "SettingDialog/Search/VLSettingSearchViewController.h"
#include "SettingDialog/SideBar/VLSettingSideBarTableView.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "SettingDialog/Window/VLSettingWindowContentView.h"
#include "Starling/Controls.h"
#include "Starling/PVLTextInputField.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLSpeecher.h"
#include "Starling/VLTrackingScrollView.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "support/TaskEnvironment.h"
#include "support/VeltModuleTest.h"
#include "testing/Window/SettingWindowTestApi.h"

namespace {
// Stands in for the effects manager of either process.
class NoEffects : public IVLVirtualEffectsMgr, public IVLSTVirtualEffectsMgr {
 public:
  void closeVirtualEffectsWindow() override {}
};

// Records the advance mode its page was given before a scroll.
class AdvanceModeController : public VLSettingItemController {
 public:
  explicit AdvanceModeController(VLSettingItemType type) : type_(type) {}
  VLSettingItemType type() const override { return type_; }
  void setVUIAdvanceMode(bool on) override { modes.push_back(on); }
  // One entry per call, in call order, so a test can tell a single switch from a repeated one.
  std::vector<bool> modes;

 private:
  VLSettingItemType type_;
};

// Chat and phone tabs as their modules would register them.
class ChatTab : public VLSettingPageTab<VLSettingItemViewController>, public IVLSettingChatTab {};
class PhoneTab : public VLSettingPageTab<VLSettingItemViewController>, public IVLSettingPhoneTab {};

// Every record gets the same title, so two results made here can differ only in kind, id and the
// advanced flag.
SearchResultItem result(std::int32_t kind, std::string id, bool advanced = false) {
  return {kind, "title", std::move(id), advanced};
}

class SearchTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    app_controls::installSimulatedPTApp();
    // One object serves both protocols, which is why the fake inherits from both and is registered
    // twice.
    auto effectsFake = std::make_shared<NoEffects>();
    VLRouterCenter::shared().registerSingletonForProtocol<IVLVirtualEffectsMgr>(effectsFake);
    VLRouterCenter::shared().registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(effectsFake);
    mgr = VLSettingMgr::shared();
    mgr->startUp();
    // Tests that expect a result to lead nowhere compare the selection with 1, the id of this tab.
    mgr->showWithTabID(VLSettingTabIDGeneral);
    field = mgr->searchField();
  }
  SimulatedSettingSearch& search() { return curlew_controls::engine().simulatedSearch(); }
  // With no tab selected this gives -1, so a comparison fails with a readable number instead of
  // reading an empty optional.
  VLSettingTabID selectedTab() { return velt_testing::SettingWindowTestApi(mgr).selectedTab().value_or(-1); }
  // The user clicks into the field and types.
  void typeSearch(const std::string& text) {
    // The outcome carries the reason when typing was refused, and that text is printed with the
    // failure.
    auto typed = velt_testing::SettingWindowTestApi(mgr).typeSearch(text);
    EXPECT_TRUE(typed) << typed.refusal();
  }
  bool pick(const SearchResultItem& item) {
    // 244 is the event id under which the search page takes a picked result.
    VUIClientSettingEventParam param{244, item, {}};
    bool delivered = curlew_controls::deliverEvent(param);
    // The tab is selected during delivery but the scroll is queued behind it, so scroll requests
    // are complete only after this.
    env.runUntilIdle();
    // This tells that the event was delivered, not that it led anywhere: a pick after close()
    // still gives true.
    return delivered;
  }
  // SetUp has already started the manager, so a tab registered later has to be filled in first,
  // then put in the router under its protocol, and then brought into the open window by
  // reloadTabs().
  template <class Tab, class Protocol>
  std::shared_ptr<Tab> registerModuleTab(VLSettingTabID tabID, std::int32_t tabType, std::int64_t implementedBy) {
    auto tab = std::make_shared<Tab>();
    tab->registerWithTabID(tabID, "Module tab", 750, tabType, true, implementedBy,
                           resourceSvgImage("iconSettingsGeneral"), resourceSvgImage("iconSettingsGeneral_s"));
    VLRouterCenter::shared().registerSingletonForProtocol<Protocol>(tab);
    mgr->reloadTabs(true);
    return tab;
  }
  std::shared_ptr<ChatTab> registerChatTab(std::int64_t implementedBy) {
    // Tab id and tab type are separate numbers. Chat is tab 10 with type 9, and a search result
    // names the type: kind 9 selects tab 10.
    return registerModuleTab<ChatTab, IVLSettingChatTab>(10, 9, implementedBy);
  }

  std::shared_ptr<VLSettingMgr> mgr;
  std::shared_ptr<PVLTextInputField> field;
};
}  // namespace

TEST_F(SearchTest, TypingCleansTheTextShowsThePageAndSearches) {
  EXPECT_TRUE(field->isSearchField());
  EXPECT_EQ(field->placeholder(), "Search");
  EXPECT_TRUE(field->clearButtonTakesFocus());
  // The page does not exist until the first search; opening the window alone does not make it.
  EXPECT_EQ(mgr->searchViewController(), nullptr);
  // Line breaks are removed, not replaced by a space, so the two halves join to "mute".
  typeSearch("mu\r\nte");
  EXPECT_EQ(field->text(), "mute");
  EXPECT_EQ(search().searches().back(), "mute");
  EXPECT_TRUE(mgr->leftScrollView()->isHidden());
  auto page = mgr->searchViewController();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->hidden());
  // The tabs with pages joined the search when the field took focus.
  EXPECT_TRUE(search().isTabSearchable(4));
  EXPECT_TRUE(search().isTabSearchable(0));
  ASSERT_TRUE(page->searchPanel());
  auto results = page->searchPanel()->results();
  ASSERT_EQ(results.size(), 2u);
  // Later tests focus these two results by index: 0 is joinMuted and 1 is unmuteSpace.
  EXPECT_EQ(results[0].itemId, "meeting.item.joinMuted");
  EXPECT_EQ(results[1].itemId, "meeting.item.unmuteSpace");

  // A lone \n or \r goes as well, not just the pair.
  typeSearch("a\nb\rc");
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(search().searches().back(), "abc");
}

TEST_F(SearchTest, LongTextIsCutAt100UnitsBeforeAComposedCharacter) {
  typeSearch(std::string(150, 'x'));
  EXPECT_EQ(field->text(), std::string(100, 'x'));
  EXPECT_EQ(search().searches().back(), std::string(100, 'x'));
  // The emoji takes two UTF-16 units. After 99 letters it would fill units 100 and 101, so the cut
  // falls before it and 99 units remain.
  typeSearch(std::string(99, 'x') + "\xF0\x9F\x98\x80" + "tail");
  EXPECT_EQ(field->text(), std::string(99, 'x'));
  // The letter e would fit as unit 100, but its combining accent is unit 101. Cutting between them
  // would change the character, so both are dropped.
  typeSearch(std::string(99, 'x') + "e\xCC\x81" + "tail");
  EXPECT_EQ(search().searches().back(), std::string(99, 'x'));
}

TEST_F(SearchTest, EmptyTextEndsTheSearchAndKeepsThePage) {
  typeSearch("video");
  auto page = mgr->searchViewController();
  // Taken as a base, so that only the end caused by the empty text is counted.
  int ends = search().endCount();
  field->typeTextForTesting("");
  EXPECT_FALSE(mgr->leftScrollView()->isHidden());
  EXPECT_TRUE(page->hidden());
  EXPECT_EQ(search().endCount(), ends + 1);
  EXPECT_TRUE(page->searchPanel()->results().empty());
  // The page is hidden but not released, and the next text shows the same object again.
  EXPECT_EQ(mgr->searchViewController(), page);
  field->typeTextForTesting("video");
  EXPECT_EQ(mgr->searchViewController(), page);
  EXPECT_FALSE(page->hidden());
}

TEST_F(SearchTest, WithoutSearchInterfaceTheTextIsStillCleanedButNoPageOpens) {
  curlew_controls::setEngineLoaded(false);
  // The line break is removed before the length is cut: 121 units remain and become "a" plus 99
  // letters. Cutting first would spend two of the 100 units on the break and leave only 97.
  field->typeTextForTesting("a\r\n" + std::string(120, 'b'));
  EXPECT_EQ(field->text(), "a" + std::string(99, 'b'));
  EXPECT_EQ(mgr->searchViewController(), nullptr);
  EXPECT_FALSE(mgr->leftScrollView()->isHidden());
}

TEST_F(SearchTest, SearchPageSitsUnderTheFieldInTheLeftColumn) {
  typeSearch("a");
  auto view = mgr->searchViewController()->view();
  EXPECT_EQ(view->superview(), mgr->leftView());
  EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
  using A = NSLayoutConstraint::Attribute;
  struct Expected {
    A attribute;
    NSView* second;
    A secondAttribute;
    double constant;
  };
  // The rows are compared by index, so they follow the order in which the constraints are made.
  // The page starts 15 points below the field and ends 20 points above the bottom of the column.
  const Expected expected[] = {{A::Leading, mgr->leftView().get(), A::Leading, 0},
                               {A::Top, mgr->searchField().get(), A::Bottom, 15},
                               {A::Bottom, mgr->leftView().get(), A::Bottom, -20},
                               {A::Width, nullptr, A::None, 228}};
  std::vector<NSLayoutConstraint> mine;
  // The left view also holds constraints of other views, so only those whose first item is the
  // page are kept.
  for (const auto& c : mgr->leftView()->constraints())
    if (c.firstItem.lock() == view) mine.push_back(c);
  // This must stop the test on a mismatch, because the loop below indexes both lists with the same
  // counter.
  ASSERT_EQ(mine.size(), std::size(expected));
  for (std::size_t i = 0; i < mine.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mine[i].firstAttribute, expected[i].attribute);
    // A fixed width has no second item, so the expired pointer locks to null and matches the
    // nullptr row.
    EXPECT_EQ(mine[i].secondItem.lock().get(), expected[i].second);
    EXPECT_EQ(mine[i].secondAttribute, expected[i].secondAttribute);
    EXPECT_EQ(mine[i].constant, expected[i].constant);
  }
}

namespace {
// A German host: the side bar, and so the search page, is 48 points wider.
class GermanSearchTest : public SearchTest {
 protected:
  void SetUp() override {
    // The language has to be set before the base SetUp, which opens the window and lays out its
    // side bar.
    starling_controls::setLanguageIdentifier(7);
    SearchTest::SetUp();
  }
};
}  // namespace

TEST_F(GermanSearchTest, SearchPageTakesTheLanguageExtraWidth) {
  typeSearch("a");
  auto view = mgr->searchViewController()->view();
  // Gathering the widths in a list also proves that there is exactly one such constraint; its
  // constant is 228 + 48 = 276.
  std::vector<double> widths;
  for (const auto& c : mgr->leftView()->constraints())
    if (c.firstItem.lock() == view && c.firstAttribute == NSLayoutConstraint::Attribute::Width)
      widths.push_back(c.constant);
  EXPECT_EQ(widths, (std::vector<double>{276}));
}

TEST_F(SearchTest, PickedResultSelectsItsTabAndScrollsToTheItemHighlighted) {
  auto vui =
      std::dynamic_pointer_cast<VLVUISettingMgr>(VLRouterCenter::shared().singletonForProtocol<IVLVUISettingMgr>());
  // Type 4 is the meeting panel's, while its tab has id 6, as the selection below shows.
  auto meeting = std::make_shared<AdvanceModeController>(4);
  vui->registerController(meeting);
  typeSearch("space key");
  // The text matches a single item, so index 0 below is certain to be the unmute item.
  ASSERT_EQ(curlew_controls::searchResults().size(), 1u);
  ASSERT_TRUE(curlew_controls::pickSearchResult(0));
  // Selected at once; the scroll comes after the current event.
  EXPECT_EQ(selectedTab(), 6);
  EXPECT_TRUE(dunlin_controls::scrollRequests().empty());
  env.runUntilIdle();
  // The item sits in the advanced part, so the page is switched to that mode, once, and the scroll
  // goes to "meeting.advanced" instead of the plain scroll view.
  EXPECT_EQ(meeting->modes, (std::vector<bool>{true}));
  EXPECT_EQ(dunlin_controls::scrollRequests(),
            (std::vector<dunlin_controls::ScrollRequest>{{"meeting.advanced", "meeting.item.unmuteSpace", true}}));
  EXPECT_EQ(dunlin_controls::highlightedViews(), (std::vector<std::string>{"meeting.item.unmuteSpace"}));
}

TEST_F(SearchTest, ResultKindsRouteToTheirTabAndScrollView) {
  // A search has to be open first: without a visible page a picked result is dropped.
  typeSearch("x");
  struct Case {
    SearchResultItem item;
    VLSettingTabID tab;
    std::string scrollView;
  };
  // The advanced flag changes the target only for panels with a separate advanced view. Audio and
  // share screen switch from ".scrollView" to ".advanced", while general keeps its one scroll view
  // with or without the flag.
  const Case cases[] = {
      {result(0, "g1"), 1, "general.scrollView"},
      {result(0, "g2", true), 1, "general.scrollView"},
      {result(2, "a1"), 4, "audio.scrollView"},
      {result(2, "a2", true), 4, "audio.advanced"},
      {result(4, "m1"), 6, "meeting.scrollView"},
      {result(5, "r1", true), 7, "recording.advanced"},
      {result(6, "s1"), 8, "shareScreen.scrollView"},
      {result(6, "s2", true), 8, "shareScreen.advanced"},
      {result(11, "x1", true), 11, "accessibility.scrollView"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item.itemId);
    // Scroll requests pile up across picks, so each case starts from an empty record.
    dunlin_controls::clearRecords();
    ASSERT_TRUE(pick(c.item));
    EXPECT_EQ(selectedTab(), c.tab);
    EXPECT_EQ(dunlin_controls::scrollRequests(),
              (std::vector<dunlin_controls::ScrollRequest>{{c.scrollView, c.item.itemId, true}}));
  }
  // No route: Statistics (12), chat without its module, phone, Rooms and
  // Notifications (never shown), 8 and negative kinds.
  mgr->showWithTabID(VLSettingTabIDAudio);
  dunlin_controls::clearRecords();
  // The kind that leads to the Audio tab, 2, is left out of this list, so a wrong route by one of
  // these would move the selection away from 4.
  for (auto kind : {12, 9, 7, 10, 3, 8, -1, 40}) pick(result(kind, "none"));
  EXPECT_EQ(selectedTab(), 4);
  EXPECT_TRUE(dunlin_controls::scrollRequests().empty());
}

TEST_F(SearchTest, ChatResultsFollowTheChatSettingAndSkipPagesThatAreNotPanels) {
  // With 0 the chat tab has a panel that can be scrolled; the end of the test sets 1 and 2, with
  // which it has none.
  auto chat = registerChatTab(0);
  typeSearch("x");
  pick(result(9, "c1"));
  EXPECT_EQ(selectedTab(), 10);
  // Changed after the first pick: that one went to the disabled view, and the next pick already
  // follows the new values without a reload of the tabs.
  app_controls::ptAppFacts().imEnabled = 1;
  app_controls::ptAppFacts().chatOptionValue = 2;
  pick(result(9, "c2"));
  pick(result(9, "c3", true));
  EXPECT_EQ(dunlin_controls::scrollRequests(),
            (std::vector<dunlin_controls::ScrollRequest>{{"hiveChat.disabledView", "c1", true},
                                                         {"hiveChat.scrollView", "c2", true},
                                                         {"hiveChat.advanced", "c3", true}}));
  dunlin_controls::clearRecords();
  for (std::int64_t implementedBy : {1, 2}) {
    chat->info()->setImplementedBy(implementedBy);
    // The earlier picks left the chat tab selected. Going back to General first makes a wrong
    // selection of tab 10 visible.
    mgr->showWithTabID(VLSettingTabIDGeneral);
    pick(result(9, "c4"));
    EXPECT_EQ(selectedTab(), 1);
  }
  EXPECT_TRUE(dunlin_controls::scrollRequests().empty());
}

TEST_F(SearchTest, PhoneResultsScrollThePhonePanelInBothModes) {
  registerModuleTab<PhoneTab, IVLSettingPhoneTab>(9, 7, 0);
  typeSearch("x");
  pick(result(7, "p1"));
  EXPECT_EQ(selectedTab(), 9);
  // Unlike audio or chat, the advanced flag makes no difference here: both results scroll
  // "phone.scrollView".
  pick(result(7, "p2", true));
  EXPECT_EQ(dunlin_controls::scrollRequests(),
            (std::vector<dunlin_controls::ScrollRequest>{{"phone.scrollView", "p1", true},
                                                         {"phone.scrollView", "p2", true}}));
}

TEST_F(SearchTest, EffectsResultsGoToTheVideoTabOnlyWithTheirPrefix) {
  typeSearch("video");
  // Neither id begins like the two accepted below, so both are dropped and General stays selected.
  pick(result(1, "video.item.mirror"));
  pick(result(1, ""));
  EXPECT_EQ(selectedTab(), 1);
  ASSERT_TRUE(pick(result(1, "setting.item.videoFilters")));
  EXPECT_EQ(selectedTab(), 3);
  auto page = VLSettingVirtualTab::shared()->settingItem();
  ASSERT_TRUE(page);
  // Already selected: the page is told again without a new selection.
  ASSERT_TRUE(pick(result(1, "setting.item.avatars")));
  // The same pointer shows that the second pick did not rebuild the page.
  EXPECT_EQ(VLSettingVirtualTab::shared()->settingItem(), page);
  // Effects results reach the page as onSearchSelect requests carrying the item id, in pick order,
  // in place of a scroll request.
  EXPECT_EQ(page->requests(), (std::vector<std::string>{"onSearchSelect:setting.item.videoFilters",
                                                        "onSearchSelect:setting.item.avatars"}));
  EXPECT_TRUE(dunlin_controls::scrollRequests().empty());
}

TEST_F(SearchTest, ResultsWhileHiddenOrClosedDoNothing) {
  typeSearch("mute");
  auto page = mgr->searchViewController();
  page->setHidden(true);
  pick(result(4, "m1"));
  EXPECT_EQ(selectedTab(), 1);
  page->setHidden(false);
  // The same result is sent again, so the hidden flag is the only difference between being dropped
  // and being followed.
  pick(result(4, "m1"));
  EXPECT_EQ(selectedTab(), 6);

  // Closing makes the manager let go of the page, takes its view out of the window and clears its
  // callback. The test's own pointer keeps the object alive for the checks that follow.
  mgr->close();
  EXPECT_EQ(mgr->searchViewController(), nullptr);
  EXPECT_EQ(page->view()->superview(), nullptr);
  EXPECT_FALSE(page->onSearchResult());
  dunlin_controls::clearRecords();
  ASSERT_TRUE(pick(result(4, "m2")));
  EXPECT_TRUE(dunlin_controls::scrollRequests().empty());
}

TEST_F(SearchTest, KeyActionsAndTheTabKeyMoveFocusIntoTheResults) {
  auto window = mgr->window();
  typeSearch("mute");
  // No focused result yet: action 0 moves to the next key view twice with text.
  EXPECT_TRUE(field->keyActionForTesting(0));
  // This is a running total for the window. Action 0 adds two, action 1 adds one, and action 2 is
  // not handled and adds nothing.
  EXPECT_EQ(window->nextKeyViewSelections(), 2);
  EXPECT_TRUE(field->keyActionForTesting(1));
  EXPECT_EQ(window->nextKeyViewSelections(), 3);
  EXPECT_FALSE(field->keyActionForTesting(2));

  // With a focused result, the Tab key and action 0 both go to that item's view. Its id is
  // therefore recorded twice, and the key view total stays at 3.
  ASSERT_TRUE(curlew_controls::focusSearchResult(1));
  EXPECT_EQ(mgr->searchViewController()->getFocusResultItemId(), "meeting.item.unmuteSpace");
  field->pressTabForTesting();
  EXPECT_TRUE(field->keyActionForTesting(0));
  EXPECT_EQ(dunlin_controls::focusedViews(),
            (std::vector<std::string>{"meeting.item.unmuteSpace", "meeting.item.unmuteSpace"}));
  EXPECT_EQ(window->nextKeyViewSelections(), 3);

  // Focus left the results: nothing to move to.
  ASSERT_TRUE(curlew_controls::focusSearchResult(std::nullopt));
  EXPECT_FALSE(mgr->focusToSelectedResult());
  // With the field empty, action 0 moves once; hiding the page keeps the focused id.
  curlew_controls::focusSearchResult(0);
  field->typeTextForTesting("");
  EXPECT_EQ(mgr->searchViewController()->getFocusResultItemId(), "meeting.item.joinMuted");
  // The id is still known, but a hidden page refuses the move. Action 0 then falls back to the
  // next key view, raising the total from 3 to 4.
  EXPECT_FALSE(mgr->focusToSelectedResult());
  EXPECT_TRUE(field->keyActionForTesting(0));
  EXPECT_EQ(window->nextKeyViewSelections(), 4);
  EXPECT_EQ(dunlin_controls::focusedViews().size(), 2u);
}

TEST_F(SearchTest, FocusOnTheFieldJoinsTabsAndRepeatsTheSearch) {
  typeSearch("mute");
  auto searches = search().searches().size();
  // Focus has to leave the field first, so that giving it back below is a real change of first
  // responder.
  mgr->window()->makeFirstResponder(mgr->leftTableView());
  // Passing false keeps the text, which is why the next focus can search for "mute" again.
  mgr->quitSearching(false);
  EXPECT_EQ(search().searches().size(), searches);
  mgr->window()->makeFirstResponder(field);
  // Focus alone repeats the search; nothing is typed in between.
  EXPECT_EQ(search().searches().size(), searches + 1);
  EXPECT_EQ(search().searches().back(), "mute");
  EXPECT_TRUE(mgr->leftScrollView()->isHidden());

  // quitSearching clears and hands focus back to the side bar.
  mgr->quitSearching();
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(mgr->window()->firstResponder(), mgr->leftTableView());
  EXPECT_TRUE(mgr->searchViewController()->hidden());
}

TEST_F(SearchTest, SearchEventsFromTheEngineThreadReachThePageOnTheMainThread) {
  typeSearch("mute");
  auto page = mgr->searchViewController();
  std::thread engine([] { curlew_controls::focusSearchResult(0); });
  // Joining before the check means the event has already been sent. The id is still empty because
  // the page's update waits in the main thread's queue until runUntilIdle().
  engine.join();
  EXPECT_EQ(page->getFocusResultItemId(), "");
  env.runUntilIdle();
  EXPECT_EQ(page->getFocusResultItemId(), "meeting.item.joinMuted");
}

// The page on its own.

TEST(SearchPageTest, HostsThePanelTwoPointsShorterThanItsRootView) {
  // Declared first so that it outlives the page and its views, as locals are destroyed in reverse
  // order.
  TaskEnvironment env;
  // A page may be built without a callback.
  auto page = VLSettingSearchViewController::initWithOnSearchResult(nullptr);
  auto root = page->view();
  auto host = page->DunlinView();
  ASSERT_TRUE(host);
  EXPECT_EQ(host->superview(), root);
  EXPECT_TRUE(host->wantsLayer());
  EXPECT_TRUE(host->layer().masksToBounds);
  EXPECT_EQ(host->viewType(), 35);
  EXPECT_EQ(dunlin_controls::hostViewBuilds(), (std::vector<dunlin_controls::HostViewBuild>{{35, true}}));
  using A = NSLayoutConstraint::Attribute;
  std::vector<std::pair<A, double>> made;
  for (const auto& c : root->constraints()) {
    // Each constraint ties the host to the same edge or size of the root, so the constants alone
    // describe the difference: -2 on Height makes the host two points shorter.
    EXPECT_EQ(c.secondItem.lock(), root);
    EXPECT_EQ(c.secondAttribute, c.firstAttribute);
    made.emplace_back(c.firstAttribute, c.constant);
  }
  EXPECT_EQ(made, (std::vector<std::pair<A, double>>{{A::Left, 0}, {A::Width, 0}, {A::Top, 0}, {A::Height, -2}}));
}

TEST(SearchPageTest, RelaysTheThreePanelEvents) {
  TaskEnvironment env;
  std::vector<SearchResultItem> chosen;
  auto page =
      VLSettingSearchViewController::initWithOnSearchResult([&](const SearchResultItem& r) { chosen.push_back(r); });
  // Calls the page directly, with no delivery or queue in between, so effects can be checked right
  // after each send.
  auto send = [&](std::uint32_t id, vui::any arg) {
    VUIClientSettingEventParam p{id, std::move(arg), {}};
    page->onSettingUIEvent(&p);
  };
  page->setHidden(true);
  send(244, result(4, "m1", true));
  EXPECT_TRUE(chosen.empty());
  page->setHidden(false);
  send(244, result(4, "m1", true));
  // A payload of another type is not dropped: the callback still runs, with a default record,
  // which is the second entry expected below.
  send(244, std::string("not a record"));
  EXPECT_EQ(chosen, (std::vector<SearchResultItem>{result(4, "m1", true), SearchResultItem{}}));

  send(245, "audio.item.x");
  EXPECT_EQ(page->focusResultItemId(), "audio.item.x");
  send(245, "");
  EXPECT_EQ(page->focusResultItemId(), "");
  // A valid id is set before each bad payload, so an empty id afterwards proves that the payload
  // cleared it and was not merely ignored.
  send(245, "audio.item.y");
  send(245, 12);  // another type reads as empty
  EXPECT_EQ(page->focusResultItemId(), "");
  send(245, "audio.item.z");
  // The last byte opens a two-byte sequence whose second byte is absent.
  send(245, std::string("bad \xC3"));  // not UTF-8: no id
  EXPECT_EQ(page->focusResultItemId(), "");

  // The spoken strings are kept outside the page, so lines left by earlier tests have to go first.
  VLSpeecher::resetForTesting();
  send(246, "");
  send(246, "3 results");
  // 243 and 247 lie on either side of the handled ids 244 to 246 and must have no effect.
  send(243, "ignored");
  send(247, "ignored");
  page->onSettingUIEvent(nullptr);
  EXPECT_EQ(VLSpeecher::spokenStringsForTesting(), (std::vector<std::string>{"3 results"}));

  // Cleaning up drops the callback, so the count stays at the two results already received.
  page->cleanUp();
  send(244, result(2, "a1"));
  EXPECT_EQ(chosen.size(), 2u);
}

namespace {
// An engine view of any type whose node comes from a block.
class BlockView : public vui::View {
 public:
  // Taking the node from a function lets one class play both a panel that builds and one that
  // yields null.
  BlockView(int type, std::function<std::shared_ptr<vui::Node>()> build) : vui::View(type), build_(std::move(build)) {}
  std::shared_ptr<vui::Node> Build() const override { return build_(); }

 private:
  std::function<std::shared_ptr<vui::Node>()> build_;
};
}  // namespace

TEST(VUIRootViewTest, KeepsTheClassNameOnlyWhenThePanelBuilds) {
  TaskEnvironment env;
  BlockView panel(12, [] { return std::make_shared<vui::Node>(); });
  auto root = VUIRootView::initWithView(panel, "VLSettingAudioViewController");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->className(), "VLSettingAudioViewController");
  EXPECT_TRUE(root->rootNode());
  EXPECT_EQ(root->viewType(), 12);

  BlockView empty(12, [] { return std::shared_ptr<vui::Node>(); });
  // A panel whose node is null gives no root view at all, so callers have to check the result.
  EXPECT_EQ(VUIRootView::initWithView(empty, "VLSettingAudioViewController"), nullptr);
  // The failed attempt is recorded too, with false as its outcome.
  EXPECT_EQ(dunlin_controls::hostViewBuilds(), (std::vector<dunlin_controls::HostViewBuild>{{12, true}, {12, false}}));

  auto main = std::make_shared<NSView>(NSMakeRect(0, 0, 572, 615));
  VLSettingPlacePanelHostView(root, main);
  EXPECT_EQ(root->superview(), main);
  EXPECT_TRUE(root->layer().masksToBounds);
  ASSERT_EQ(main->constraints().size(), 4u);
  // The fourth constraint carries the same -2 as the height of the search page's host.
  EXPECT_EQ(main->constraints()[3].constant, -2);
  root->removeFromSuperview();
  EXPECT_TRUE(main->subviews().empty());
}
