// The meeting process's Background & Effects page: layout, the tab table,
// the section order, reloads, data-source fallbacks, and the strip and
// the list following each other.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/View/VLVirtualEffectsView.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "EffectsFixture.h"

namespace {
using Page = VLVirtualEffectsViewController;

// The simulated meeting's answers a case sets; the rest stay 0.
using Answers = std::map<std::string, std::int64_t>;

class EffectsPageTest : public MeetingCopyTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MeetingCopyTest::SetUp());
    egret_controls::setPTLogin(true);
  }
  void answer(const Answers& answers) {
    for (const auto& [query, value] : answers) egret_controls::setAnswer(query, value);
  }
  // A page of scene 3 filling a shown 480 x 628 window, laid out.
  std::shared_ptr<Page> open() {
    page = std::dynamic_pointer_cast<Page>(mgr()->newViewControllerWithScene(3));
    window = NSWindow::make({{0, 0}, {480, 628}}, NSWindowStyleMaskTitled);
    page->viewAppear([&] { window->setContentView(page->view()); });
    window->makeKeyAndOrderFront();
    layOut();
    return page;
  }
  void layOut() {
    unevaluated.clear();
    vl_layoutConstraints(window->contentView(), &unevaluated);
  }
  // The strip's tags in order, a notice marked "!".
  std::string tabs() {
    std::string out;
    for (const auto& item : page->tabView()->items())
      out += (out.empty() ? "" : " ") + std::to_string(item->tag()) + (item->isDisabledNotice() ? "!" : "");
    return out;
  }
  std::vector<std::int32_t> sectionTabs() {
    std::vector<std::int32_t> out;
    for (const auto& s : page->sections()) out.push_back(page->tabTypeOfSection(s.get()));
    return out;
  }
  double scrolled() { return page->imageScrollView()->contentView()->bounds().origin.y; }
  double headerTop(std::int64_t section) {
    auto a = page->collectionView()->collectionViewLayout()->layoutAttributesForSupplementaryViewOfKind(
        NSCollectionElementKindSectionHeader, {section, 0});
    return a ? a->frame.origin.y : -1;
  }
  double maxScroll() {
    return page->collectionView()->frame().size.height - page->imageScrollView()->contentView()->bounds().size.height;
  }
  std::vector<std::int32_t> trackedNames() {
    std::vector<std::int32_t> out;
    for (const auto& e : app_controls::tracker()->events())
      if (e["method"] == "trackSettingInteractionWithSource") out.push_back(e["name"].get<std::int32_t>());
    return out;
  }
  int avatarTracks() {
    int n = 0;
    for (const auto& c : egret_controls::calls()) n += c == "trackVideoAvatarClientInteraction 92 109 417";
    return n;
  }
  // The user scrolls the list to y.
  void scrollTo(double y) {
    auto scroll = page->imageScrollView();
    scroll->scrollClipViewToPoint(scroll->contentView(), {0, y});
  }

  std::shared_ptr<Page> page;
  std::shared_ptr<NSWindow> window;
  std::vector<NSLayoutConstraint> unevaluated;
};

// Backgrounds with 12 images in three categories: enough to scroll.
const Answers kManySections = {{"IsVideoVirtualBkgndEnabled", 1}, {"IsFaceMakeupEnabled", 1},
                               {"CanSupportFaceMakeup", 1},       {"IsStudioEffectsEnabled", 1},
                               {"Is3DAvatarEnabled", 1},          {"IsAnimal3DAvatarEnabled", 1},
                               {"CanSupport3DAvatarEffect", 1}};
}  // namespace

TEST_F(EffectsPageTest, PreviewStripAndListStackDownTheRootAndEverythingIsPlaced) {
  open();
  auto root = page->view();
  EXPECT_TRUE(std::dynamic_pointer_cast<VLVirtualEffectsView>(root));
  EXPECT_FALSE(root->mouseDownCanMoveWindow());
  ASSERT_EQ(root->subviews().size(), 3u);
  EXPECT_EQ(root->subviews()[0], page->videoPreviewController()->view());
  EXPECT_TRUE(std::dynamic_pointer_cast<VLVEVideoPreviewController>(page->videoPreviewController()));
  EXPECT_EQ(page->videoPreviewController()->view()->frame(), (NSRect{{0, 0}, {480, 270}}));
  EXPECT_EQ(page->tabView()->frame(), (NSRect{{0, 286}, {480, PVLTabView::kHeight}}));
  EXPECT_EQ(page->imageScrollView()->frame(), (NSRect{{0, 334}, {480, 294}}));
  EXPECT_TRUE(unevaluated.empty()) << unevaluated.size() << " constraints left";
  // The strip, the list and its scroll view as set up.
  EXPECT_EQ(page->tabView()->itemHorizontalMargin(), 12);
  EXPECT_EQ(page->tabView()->leftAXString(), "LN_ACC_Scroll_Left_351270");
  EXPECT_FALSE(page->tabView()->overallAXString());
  auto list = page->collectionView();
  EXPECT_EQ(list->accessibilityLabel(), "Backgroud & effects list");
  EXPECT_EQ(list->accessibilityRoleDescription(), "scroll area");
  EXPECT_TRUE(list->isSelectable());
  EXPECT_EQ(list->flowLayout()->sectionInset(), (NSEdgeInsets{0, 0, 0, 14}));
  EXPECT_EQ(list->flowLayout()->itemSize(), (NSSize{72, 72}));
  EXPECT_EQ(list->focusRingType(), NSFocusRingTypeDefault);
  EXPECT_EQ(list->registeredItemClasses().size(), 11u);
  EXPECT_EQ(list->registeredItemClasses().at("VLVECollectionViewVBActionItem"), "VLVECollectionViewVBActionItem");
  EXPECT_EQ(list->registeredSupplementaryClasses().size(), 4u);
  auto scroll = page->imageScrollView();
  EXPECT_EQ(scroll->documentView(), list);
  EXPECT_EQ(scroll->verticalScrollerControlSize(), NSControlSizeMini);
  EXPECT_TRUE(scroll->autohidesScrollers());
  EXPECT_FALSE(scroll->drawsBackground());
  EXPECT_FALSE(scroll->contentView()->drawsBackground());
  EXPECT_EQ(scroll->focusRingType(), NSFocusRingTypeExterior);
  EXPECT_EQ(scroll->contentHuggingPriority(NSLayoutConstraintOrientationVertical), 250);
  EXPECT_EQ(list->frame().size.width, 480);
}

// The list's focus ring follows full keyboard access as the page is made.
TEST_F(EffectsPageTest, FullKeyboardAccessGivesTheListAnExteriorRing) {
  NSApplication::shared().setFullKeyboardAccessEnabledForTesting(true);
  EXPECT_EQ(mgr()->newViewControllerWithScene(3)->collectionView()->focusRingType(), NSFocusRingTypeExterior);
}

// The list's layout is invalidated by a width change (not by a reload) and
// by any change of the scroll view's frame.
TEST_F(EffectsPageTest, WidthAndScrollFrameChangesInvalidateTheLayout) {
  open();
  auto layout = page->collectionView()->collectionViewLayout();
  EXPECT_EQ(page->lastWidth(), 480);
  int before = layout->invalidationCountForTesting();
  page->reloadData();
  EXPECT_EQ(layout->invalidationCountForTesting(), before);
  window->setFrame({{0, 0}, {480, 700}});  // taller: the scroll view's frame only
  layOut();
  EXPECT_EQ(layout->invalidationCountForTesting(), before + 1);
  window->setFrame({{0, 0}, {400, 700}});
  layOut();
  EXPECT_EQ(page->lastWidth(), 400);
  EXPECT_EQ(layout->invalidationCountForTesting(), before + 3);  // the frame, then the width
}

TEST_F(EffectsPageTest, TheTabTableFollowsPolicySignInAndWhatTheMachineRenders) {
  struct Case {
    const char* what;
    Answers answers;
    bool signedIn;
    const char* tabs;
  } cases[] = {
      {"nothing allowed", {}, true, "5 6 1"},
      {"backgrounds locked off", {{"IsVideoVirtualBkgndLocked", 1}}, true, "5 6"},
      {"backgrounds locked on", {{"IsVideoVirtualBkgndLocked", 1}, {"IsVideoVirtualBkgndEnabled", 1}}, true, "5 6 1"},
      {"avatars not renderable", {{"Is3DAvatarEnabled", 1}}, true, "5 6 1 2!"},
      {"animal avatars", {{"Is3DAvatarEnabled", 1}, {"IsAnimal3DAvatarEnabled", 1}, {"CanSupport3DAvatarEffect", 1}},
       true, "5 6 1 2"},
      {"renderable avatars, no section", {{"Is3DAvatarEnabled", 1}, {"CanSupport3DAvatarEffect", 1}}, true, "5 6 1"},
      {"signed out", {{"CanSupport3DAvatarEffect", 1}}, false, "5 6 1 2"},
      {"filters", {{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}}, true, "5 6 1 3"},
      {"filters not renderable", {{"IsFaceMakeupEnabled", 1}}, true, "5 6 1 3!"},
      {"studio", {{"IsStudioEffectsEnabled", 1}, {"CanSupportFaceMakeup", 1}}, true, "5 6 1 4"},
      {"studio not renderable", {{"IsStudioEffectsEnabled", 1}}, true, "5 6 1 4!"},
      {"studio without backgrounds or filters",
       {{"IsStudioEffectsEnabled", 1}, {"CanSupportFaceMakeup", 1}, {"IsVideoVirtualBkgndLocked", 1}}, true, "5 6"},
      {"studio with filters only",
       {{"IsStudioEffectsEnabled", 1}, {"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1},
        {"IsVideoVirtualBkgndLocked", 1}},
       true, "5 6 3 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    egret_controls::reset();
    egret_controls::setMeetingPresent(true);
    egret_controls::setPTLogin(c.signedIn);
    answer(c.answers);
    open();
    EXPECT_EQ(tabs(), c.tabs);
  }
}

// The Avatars notice keeps its link under key 6074; the Filters and Studio
// notices lose theirs (kept as the page has always had it).
TEST_F(EffectsPageTest, NoticesCarryTheirTextAndLinkAndKey6074EmptiesOnlyTwo) {
  answer({{"Is3DAvatarEnabled", 1}, {"IsFaceMakeupEnabled", 1}, {"IsStudioEffectsEnabled", 1}});
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide);
    app_controls::sdkMemory()->setValue(6074, hide);
    open();
    ASSERT_EQ(tabs(), "5 6 1 2! 3! 4!");
    const auto& items = page->tabView()->items();
    EXPECT_EQ(items[3]->content(), "LN_NotSupportAvatars_370517");
    EXPECT_EQ(items[3]->title(), "");
    EXPECT_EQ(items[3]->textOnLink(), "LN_SettingsLearnMore_167323");
    EXPECT_EQ(items[3]->linkURL(), VLVirtualEffectsHelpLinks::avatarsURL());
    EXPECT_EQ(items[4]->content(), "LN_NotSupportVideoFilters_184354");
    EXPECT_EQ(items[5]->content(), "LN_NotSupportStudioEffects_189569");
    for (std::size_t i : {4u, 5u}) {
      EXPECT_EQ(items[i]->textOnLink(), hide ? "" : "LN_SettingsLearnMore_167323");
      EXPECT_EQ(items[i]->linkURL(), hide ? "" : VLVirtualEffectsHelpLinks::backgroundEffectsURL());
    }
  }
}

TEST_F(EffectsPageTest, SectionsFollowTheEnableRulesInThePagesOrder) {
  answer(kManySections);
  open();
  // Video, Appearance, Backgrounds (no categories), animal avatars, Filters, the studio group.
  std::vector<std::int32_t> expected = {5, 6, 1, 2, 3, 4};
  auto got = sectionTabs();
  got.erase(std::remove(got.begin(), got.end(), 0), got.end());
  EXPECT_EQ(got, expected);
  EXPECT_EQ(page->sections().back().get(), page->sections()[page->sections().size() - 1].get());
  // Backgrounds off: the web-setting tile takes its place; signed out, no
  // avatar section but the sign-in card.
  egret_controls::setAnswer("IsVideoVirtualBkgndEnabled", 0);
  egret_controls::setPTLogin(false);
  page->reloadData();
  got = sectionTabs();
  got.erase(std::remove(got.begin(), got.end(), 0), got.end());
  EXPECT_EQ(got, (std::vector<std::int32_t>{5, 6, 1, 2, 3, 4}));
  EXPECT_NE(page->sections()[2].get(), page->humanAvatarSection().get());
}

// A reload that changes the number of tabs selects the first and returns to
// Video; one that keeps the number only reloads the strip, which keeps its choice.
TEST_F(EffectsPageTest, AChangedTabCountReturnsToVideoAnEqualOneKeepsTheChoice) {
  answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  open();
  ASSERT_EQ(tabs(), "5 6 1 3");
  page->tabView()->clickTabAtIndex(3);
  EXPECT_EQ(page->selectedTabTag(), 3);
  egret_controls::setAnswer("Is3DAvatarEnabled", 1);  // the Avatars notice joins: 5 tabs
  auto tracked = trackedNames().size();
  page->reloadData();
  EXPECT_EQ(tabs(), "5 6 1 2! 3");
  EXPECT_EQ(page->tabView()->selectedIndex(), 0);
  EXPECT_EQ(page->selectedTab(), kVLVirtualEffectsTabVideo);
  EXPECT_EQ(trackedNames().size(), tracked + 1);
  page->tabView()->clickTabAtIndex(4);
  egret_controls::setAnswer("Is3DAvatarEnabled", 0);
  egret_controls::setAnswer("IsStudioEffectsEnabled", 1);  // Avatars out, Studio in: still 5
  page->reloadData();
  EXPECT_EQ(tabs(), "5 6 1 3 4");
  EXPECT_EQ(page->tabView()->selectedIndex(), 4);
}

TEST_F(EffectsPageTest, OutOfRangeAndAccessibilityCallsGetTheFallbacks) {
  answer(kManySections);
  open();
  auto list = page->collectionView();
  auto past = page->numberOfSections();
  EXPECT_EQ(page->collectionViewNumberOfItemsInSection(*list, past), 0);
  EXPECT_EQ(page->collectionViewNumberOfItemsInSection(*list, -1), 0);
  auto item = page->collectionViewItemForRepresentedObjectAtIndexPath(*list, {past, 0});
  ASSERT_TRUE(item);
  EXPECT_EQ(item->identifier(), "");
  auto header = page->collectionViewViewForSupplementaryElementOfKind(*list, NSCollectionElementKindSectionHeader,
                                                                      {past, 0});
  ASSERT_TRUE(header);
  EXPECT_EQ(header->className(), "NSView");
  EXPECT_EQ(page->collectionViewLayoutSizeForItemAtIndexPath(*list, *list->flowLayout(), {past, 0}), (NSSize{}));
  EXPECT_EQ(page->collectionViewLayoutReferenceSizeForHeaderInSection(*list, *list->flowLayout(), past), (NSSize{}));
  EXPECT_EQ(page->collectionViewLayoutReferenceSizeForFooterInSection(*list, *list->flowLayout(), past), (NSSize{}));
  EXPECT_FALSE(page->collectionViewShouldChangeVLSelect(*list, true, {past, 0}));
  page->collectionViewChangeVLSelected(*list, true, {past, 0});
  EXPECT_TRUE(env.logContains("dataSource count:" + std::to_string(past) + ", section:" + std::to_string(past)));
  EXPECT_TRUE(env.logContains(", item:0"));
  // The accessibility machinery gets an empty view even for a real header.
  auto real = list->supplementaryView(NSCollectionElementKindSectionHeader, 0);
  ASSERT_TRUE(real);
  auto asked = list->accessibilitySupplementaryView(NSCollectionElementKindSectionHeader, {0, 0});
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->className(), "NSView");
  EXPECT_NE(asked->className(), real->className());
}

// Shows wait for the caller's work and do nothing on a page gone by then.
TEST_F(EffectsPageTest, ShowsSelectAfterTheCallerAndNotOnAReleasedPage) {
  answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  open();
  page->showFilters();
  EXPECT_EQ(page->selectedTabTag(), 5);
  env.runUntilIdle();
  EXPECT_EQ(page->selectedTabTag(), 3);
  page->showVirtualEffects();
  env.runUntilIdle();
  EXPECT_EQ(page->selectedTabTag(), 5);
  auto tracked = trackedNames().size();
  page->showVB();
  std::weak_ptr<Page> gone = page;
  page.reset();
  window.reset();
  EXPECT_TRUE(gone.expired());
  env.runUntilIdle();
  EXPECT_EQ(trackedNames().size(), tracked);
}

TEST_F(EffectsPageTest, OnlyAUsersClickChoosesATabAndEverySelectionIsTracked) {
  answer(kManySections);
  open();
  auto tracked = trackedNames().size();
  page->aTabDidSelect(*page->tabView(), 0);
  page->aTabDidSelect(*page->tabView(), 1);
  EXPECT_EQ(trackedNames().size(), tracked);
  struct {
    std::int64_t tag;
    std::int32_t name;
  } cases[] = {{1, 146}, {2, 9}, {3, 142}, {4, 132}, {6, 0}, {5, 0}};
  for (const auto& c : cases) {
    std::int64_t index = 0;
    for (std::size_t i = 0; i < page->tabItemsArray().size(); ++i)
      if (page->tabItemsArray()[i]->tag() == c.tag) index = static_cast<std::int64_t>(i);
    int avatars = avatarTracks();
    ASSERT_TRUE(page->tabView()->clickTabAtIndex(index));
    EXPECT_EQ(trackedNames().back(), c.name) << c.tag;
    EXPECT_EQ(avatarTracks(), avatars + (c.name == 9)) << c.tag;
    EXPECT_EQ(page->selectedTabTag(), c.tag);
    // Scrolled to the tab's first section, as far as the list goes.
    EXPECT_EQ(scrolled(), std::min(headerTop(page->sectionIndexOfTabType(c.tag)), maxScroll())) << c.tag;
  }
  EXPECT_TRUE(env.logContains("type=2"));
  EXPECT_TRUE(env.logContains("section=" + std::to_string(page->sectionIndexOfTabType(2))));
}

// Backgrounds off, the Backgrounds tab scrolls to the web-setting tile and
// tracks 146.
TEST_F(EffectsPageTest, BackgroundsFallBackToTheWebSettingSection) {
  open();
  ASSERT_EQ(tabs(), "5 6 1");
  auto section = page->sectionIndexOfTabType(1);
  ASSERT_GT(section, 1);
  EXPECT_NE(page->sections()[static_cast<std::size_t>(section)].get(), page->sections()[0].get());
  page->tabView()->clickTabAtIndex(2);
  EXPECT_EQ(trackedNames().back(), 146);
  EXPECT_EQ(page->selectedTabTag(), 1);
}

// Only the Avatars notice, no avatar section: the list goes to the top, the
// strip shows Avatars, name 0 is tracked without the avatars' tracking, and
// once the list rests the scrolled position chooses Video.
TEST_F(EffectsPageTest, AvatarsWithOnlyTheirNoticeGoToTheTopThenVideo) {
  answer({{"Is3DAvatarEnabled", 1}, {"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  open();
  ASSERT_EQ(tabs(), "5 6 1 2! 3");
  scrollTo(200);
  env.fastForwardBySeconds(0.2);
  int avatars = avatarTracks();
  page->tabView()->clickTabAtIndex(3);
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(page->selectedTabTag(), 2);
  EXPECT_EQ(trackedNames().back(), 0);
  EXPECT_EQ(avatarTracks(), avatars);
  env.fastForwardBySeconds(0.05);
  EXPECT_EQ(page->selectedTabTag(), 2);
  env.fastForwardBySeconds(0.06);
  EXPECT_EQ(page->selectedTabTag(), 5);
}

// The header nearest the top wins; one below the visible part does not
// compete, one above it does; ties keep the earlier; sections without a tab
// keep the nearest candidate's.
TEST_F(EffectsPageTest, TheNearestCandidateHeaderChoosesTheTab) {
  answer(kManySections);
  open();
  auto top = [&](std::int64_t tag) { return headerTop(page->sectionIndexOfTabType(tag)); };
  ASSERT_GT(maxScroll(), top(3));
  double visible = page->imageScrollView()->frame().size.height;
  struct {
    const char* what;
    double y;
    std::int64_t tag;
  } cases[] = {
      {"at the top", 0, 5},
      {"on the Backgrounds header", top(1), 1},
      {"just past the Filters header", top(3) + 5, 3},
      {"nearer Appearance than Video", top(6) - 1, 6},
      {"half way between Video and Appearance, a tie", top(6) / 2, 5},
  };
  for (const auto& c : cases) {
    scrollTo(c.y);
    env.fastForwardBySeconds(0.1);
    EXPECT_EQ(page->selectedTabTag(), c.tag) << c.what;
  }
  // A studio row between the head and the footer keeps the head's tab.
  auto studioHead = page->sectionIndexOfTabType(4);
  ASSERT_LT(studioHead + 1, page->numberOfSections());
  EXPECT_EQ(page->tabTypeOfSection(page->sections()[static_cast<std::size_t>(studioHead + 1)].get()), 0);
  (void)visible;
}

TEST_F(EffectsPageTest, ABurstOfScrollsSelectsOnce) {
  answer(kManySections);
  open();
  int selections = 0;
  struct Counter : PVLTabViewDelegate {
    int* n;
    std::shared_ptr<PVLTabViewDelegate> page;
    void aTabDidSelect(PVLTabView& v, std::int64_t cause) override {
      ++*n;
      page->aTabDidSelect(v, cause);
    }
  };
  auto counter = std::make_shared<Counter>();
  counter->n = &selections;
  counter->page = page;
  page->tabView()->setDelegate(counter);
  for (int i = 1; i <= 10; ++i) {
    scrollTo(i * 20.0);
    env.fastForwardBySeconds(0.05);
  }
  EXPECT_EQ(selections, 0);
  env.fastForwardBySeconds(0.1);
  EXPECT_EQ(selections, 1);
}

// A tab whose header the list cannot bring to the top: the clip view stops
// at the end and the resting position chooses the nearest header's tab.
TEST_F(EffectsPageTest, ATabNearTheEndMaySettleOnAnother) {
  answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  open();
  auto filters = page->sectionIndexOfTabType(3);
  ASSERT_GT(headerTop(filters), maxScroll()) << "the Filters header must lie beyond the end";
  page->tabView()->clickTabAtIndex(3);
  EXPECT_EQ(scrolled(), maxScroll());
  EXPECT_EQ(page->selectedTabTag(), 3);
  env.fastForwardBySeconds(0.1);
  EXPECT_NE(page->selectedTabTag(), 3);
}

TEST_F(EffectsPageTest, TheFooterScrollStopsAtZeroOnAShortListAndTheFailuresLog) {
  open();
  page->scrollToVBFooter();
  EXPECT_EQ(scrolled(), 0);
  // A layout without header attributes; a section without a header.
  page->scrollToSection(page->numberOfSections() + 3);
  EXPECT_TRUE(env.logContains("attributes return"));
  page->collectionView()->setCollectionViewLayout(std::make_shared<NSCollectionViewLayout>());
  page->scrollToSection(0);
  EXPECT_TRUE(env.logContains("layout return"));
}

// Sign-in and sign-out return to Video; the page is their target only while it lives.
TEST_F(EffectsPageTest, SignInAndOutReturnToVideo) {
  answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  open();
  for (auto event : {&VLLoginProtocol::didLogin, &VLLoginProtocol::willLogout}) {
    page->tabView()->clickTabAtIndex(3);
    VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([event](VLLoginProtocol& t) { (t.*event)(); });
    EXPECT_EQ(page->selectedTabTag(), 5);
  }
}

// Appearing posts the preview's note and rebuilds; leaving closes the page's
// own hover tip (not one pointing elsewhere) and redraws nothing.
TEST_F(EffectsPageTest, AppearingReloadsAndLeavingClosesWhatThePageOpened) {
  int notes = 0;
  NSNotificationCenter::defaultCenter().addObserver(&notes, "kVBSettingPreviewWillShow", nullptr,
                                                    [&](const NSNotification&) { ++notes; });
  open();
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(page->reloadCount(), 2);
  auto tip = VLPopoverManager::sharedManager();
  for (bool inside : {false, true}) {
    auto elsewhere = std::make_shared<NSView>();
    tip->showContent("tip", "id", {}, inside ? page->collectionView() : elsewhere, 0);
    page->viewDisappear(nullptr);
    EXPECT_EQ(tip->shown(), !inside);
    tip->close();
  }
  NSNotificationCenter::defaultCenter().removeObserver(&notes);
}

TEST_F(EffectsPageTest, GreenScreenChangesRedrawWithoutRebuilding) {
  answer(kManySections);
  open();
  auto reloads = page->reloadCount();
  auto listReloads = page->collectionView()->reloadCountForTesting();
  auto strip = page->tabView()->reloadCountForTesting();
  page->greenScreenStateChanged();
  EXPECT_EQ(page->reloadCount(), reloads);
  EXPECT_EQ(page->tabView()->reloadCountForTesting(), strip);
  EXPECT_EQ(page->collectionView()->reloadCountForTesting(), listReloads + 1);
}

// The Video & Effects page lays the scene-1 page out 24 down, centred, 480 wide.
TEST_F(EffectsPageTest, TheSettingsTabEmbedsSceneOneCentredAndAllPlaced) {
  auto host = std::make_shared<VLBaseView>(NSRect{{0, 0}, {700, 640}});
  auto scene1 = mgr()->newViewControllerWithScene(1);
  host->addSubview(scene1->view());
  vl_makeConstraints(scene1->view(), [&](VLConstraintMaker& make) {
    make.top().equalTo(host).offset(24);
    make.centerX().equalTo(host);
    make.width().equalTo(480);
    make.bottom().equalTo(host);
  });
  std::vector<NSLayoutConstraint> left;
  vl_layoutConstraints(host, &left);
  EXPECT_EQ(scene1->view()->frame(), (NSRect{{110, 24}, {480, 616}}));
  EXPECT_EQ(scene1->tabView()->frame().size.width, 480);
  EXPECT_TRUE(left.empty());
}
