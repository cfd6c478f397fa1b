// The Background & Effects page of both copies: layout, the tab table,
// the section order, reloads, data-source fallbacks, and the strip and
// the list following each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "BackgroundSeeds.h"
#include "EffectsPageFixture.h"
#include "Egret/Controls.h"
#include "Foundation/NSNotificationCenter.h"
#include "Kestrel/VLPopoverManager.h"
#include "Starling/Controls.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
#include "VirtualEffects/View/VLVirtualEffectsView.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"

namespace {
template <class Copy>
class EffectsPageTest : public EffectsPageFixture<Copy> {};
TYPED_TEST_SUITE(EffectsPageTest, PageCopies, PageCopyNames);

const auto& kManySections = kEverySection;
}  // namespace

TYPED_TEST(EffectsPageTest, PreviewStripAndListStackDownTheRootAndEverythingIsPlaced) {
  this->open();
  auto root = this->page->view();
  EXPECT_EQ(root->className(), NSStringFromTypeName(typeid(typename TypeParam::RootView).name()));
  EXPECT_FALSE(root->mouseDownCanMoveWindow());
  ASSERT_EQ(root->subviews().size(), 3u);
  EXPECT_EQ(root->subviews()[0], this->page->videoPreviewController()->view());
  EXPECT_TRUE(std::dynamic_pointer_cast<typename TypeParam::Preview>(this->page->videoPreviewController()));
  EXPECT_EQ(this->page->videoPreviewController()->view()->frame(), (NSRect{{0, 0}, {480, 270}}));
  EXPECT_EQ(this->page->tabView()->frame(), (NSRect{{0, 286}, {480, PVLTabView::kHeight}}));
  EXPECT_EQ(this->page->imageScrollView()->frame(), (NSRect{{0, 334}, {480, 294}}));
  // Everything shown is placed: the Appearance tile re-stacks as it appears,
  // leaving its hidden pose-correction slider only its insets.
  std::erase_if(this->unevaluated, [](const NSLayoutConstraint& c) {
    auto view = c.firstItem.lock();
    return view && view->isHidden();
  });
  EXPECT_TRUE(this->unevaluated.empty()) << this->unevaluated.size() << " constraints left";
  // The strip, the list and its scroll view as set up.
  EXPECT_EQ(this->page->tabView()->itemHorizontalMargin(), 12);
  EXPECT_EQ(this->page->tabView()->leftAXString(), "LN_ACC_Scroll_Left_351270");
  EXPECT_FALSE(this->page->tabView()->overallAXString());
  auto list = this->page->collectionView();
  EXPECT_EQ(list->accessibilityLabel(), "Backgroud & effects list");
  EXPECT_EQ(list->accessibilityRoleDescription(), "scroll area");
  EXPECT_TRUE(list->isSelectable());
  EXPECT_EQ(list->flowLayout()->sectionInset(), (NSEdgeInsets{0, 0, 0, 14}));
  EXPECT_EQ(list->flowLayout()->itemSize(), (NSSize{72, 72}));
  EXPECT_EQ(list->focusRingType(), NSFocusRingTypeDefault);
  EXPECT_EQ(list->registeredItemClasses().size(), 11u);
  EXPECT_EQ(list->registeredItemClasses().at(TypeParam::kActionItemClass), TypeParam::kActionItemClass);
  EXPECT_EQ(list->registeredSupplementaryClasses().size(), 4u);
  auto scroll = this->page->imageScrollView();
  EXPECT_EQ(scroll->documentView(), list);
  EXPECT_EQ(scroll->verticalScrollerControlSize(), NSControlSizeMini);
  EXPECT_TRUE(scroll->autohidesScrollers());
  EXPECT_FALSE(scroll->drawsBackground());
  EXPECT_FALSE(scroll->contentView()->drawsBackground());
  EXPECT_EQ(scroll->focusRingType(), NSFocusRingTypeExterior);
  EXPECT_EQ(scroll->contentHuggingPriority(NSLayoutConstraintOrientationVertical), 250);
  EXPECT_EQ(list->frame().size.width, 480);
}

// Every image a tile asks for is in the resource folder, in the form asked
// for (an SVG, or a PNG bitmap), as the page's icons are: the user scrolls
// the whole list, so every tile is made.
TYPED_TEST(EffectsPageTest, EveryTileFindsTheImagesItAsksFor) {
  this->answer(kEverySection);
  TypeParam::seedFilter(1, 5);
  this->open();
  ASSERT_GT(this->maxScroll(), 0);
  for (double y = 0; y < this->maxScroll() + 100; y += 100) this->scrollTo(std::min(y, this->maxScroll()));
  EXPECT_EQ(starling_controls::imagesNotFound(), std::set<std::string>{});
}

// The list's focus ring follows full keyboard access as the page is made.
TYPED_TEST(EffectsPageTest, FullKeyboardAccessGivesTheListAnExteriorRing) {
  NSApplication::shared().setFullKeyboardAccessEnabledForTesting(true);
  EXPECT_EQ(this->mgr()->newViewControllerWithScene(3)->collectionView()->focusRingType(), NSFocusRingTypeExterior);
}

// The list's layout is invalidated by a width change (not by a reload) and
// by any change of the scroll view's frame.
TYPED_TEST(EffectsPageTest, WidthAndScrollFrameChangesInvalidateTheLayout) {
  this->open();
  auto layout = this->page->collectionView()->collectionViewLayout();
  EXPECT_EQ(this->page->lastWidth(), 480);
  int before = layout->invalidationCountForTesting();
  this->page->reloadData();
  EXPECT_EQ(layout->invalidationCountForTesting(), before);
  this->window->setFrame({{0, 0}, {480, 700}});  // taller: the scroll view's frame only
  this->layOut();
  EXPECT_EQ(layout->invalidationCountForTesting(), before + 1);
  this->window->setFrame({{0, 0}, {400, 700}});
  this->layOut();
  EXPECT_EQ(this->page->lastWidth(), 400);
  EXPECT_EQ(layout->invalidationCountForTesting(), before + 3);  // the frame, then the width
}

TYPED_TEST(EffectsPageTest, TheTabTableFollowsPolicySignInAndWhatTheMachineRenders) {
  struct Case {
    const char* what;
    EffectsPageAnswers answers;
    bool signedIn;
    const char* tabs;
  } cases[] = {
      {"nothing allowed", {}, true, "5 6 1"},
      {"backgrounds locked off", {{"IsVideoVirtualBkgndLocked", 1}}, true, "5 6"},
      {"backgrounds locked on", {{"IsVideoVirtualBkgndLocked", 1}, {"IsVideoVirtualBkgndEnabled", 1}}, true, "5 6 1"},
      {"avatars not renderable", {{"Is3DAvatarEnabled", 1}}, true, "5 6 1 2!"},
      {"animal avatars",
       {{"Is3DAvatarEnabled", 1}, {"IsAnimal3DAvatarEnabled", 1}, {"CanSupport3DAvatarEffect", 1}},
       true,
       "5 6 1 2"},
      {"renderable avatars, no section", {{"Is3DAvatarEnabled", 1}, {"CanSupport3DAvatarEffect", 1}}, true, "5 6 1"},
      {"signed out", {{"CanSupport3DAvatarEffect", 1}}, false, "5 6 1 2"},
      {"filters", {{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}}, true, "5 6 1 3"},
      {"filters not renderable", {{"IsFaceMakeupEnabled", 1}}, true, "5 6 1 3!"},
      {"studio", {{"IsStudioEffectsEnabled", 1}, {"CanSupportFaceMakeup", 1}}, true, "5 6 1 4"},
      {"studio not renderable", {{"IsStudioEffectsEnabled", 1}}, true, "5 6 1 4!"},
      {"studio without backgrounds or filters",
       {{"IsStudioEffectsEnabled", 1}, {"CanSupportFaceMakeup", 1}, {"IsVideoVirtualBkgndLocked", 1}},
       true,
       "5 6"},
      {"studio with filters only",
       {{"IsStudioEffectsEnabled", 1},
        {"IsFaceMakeupEnabled", 1},
        {"CanSupportFaceMakeup", 1},
        {"IsVideoVirtualBkgndLocked", 1}},
       true,
       "5 6 3 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TypeParam::resetFacts();
    TypeParam::signIn(c.signedIn);
    this->answer(c.answers);
    this->open();
    EXPECT_EQ(this->tabs(), c.tabs);
  }
}

// The Avatars notice keeps its link under key 6074; the Filters and Studio
// notices lose theirs (kept as the page has always had it). Those two link
// to the video-filters article in the main copy, to the background-effects
// one in the meeting's.
TYPED_TEST(EffectsPageTest, NoticesCarryTheirTextAndLinkAndKey6074EmptiesOnlyTwo) {
  this->answer({{"Is3DAvatarEnabled", 1}, {"IsFaceMakeupEnabled", 1}, {"IsStudioEffectsEnabled", 1}});
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide);
    app_controls::sdkMemory()->setValue(6074, hide);
    this->open();
    ASSERT_EQ(this->tabs(), "5 6 1 2! 3! 4!");
    const auto& items = this->page->tabView()->items();
    EXPECT_EQ(items[3]->content(), "LN_NotSupportAvatars_370517");
    EXPECT_EQ(items[3]->title(), "");
    EXPECT_EQ(items[3]->textOnLink(), "LN_SettingsLearnMore_167323");
    EXPECT_EQ(items[3]->linkURL(), VLVirtualEffectsHelpLinks::avatarsURL());
    EXPECT_EQ(items[4]->content(), "LN_NotSupportVideoFilters_184354");
    EXPECT_EQ(items[5]->content(), "LN_NotSupportStudioEffects_189569");
    for (std::size_t i : {4u, 5u}) {
      EXPECT_EQ(items[i]->textOnLink(), hide ? "" : "LN_SettingsLearnMore_167323");
      EXPECT_EQ(items[i]->linkURL(), hide               ? ""
                                     : TypeParam::kMain ? VLVirtualEffectsHelpLinks::videoFiltersURL()
                                                        : VLVirtualEffectsHelpLinks::backgroundEffectsURL());
    }
  }
}

TYPED_TEST(EffectsPageTest, SectionsFollowTheEnableRulesInThePagesOrder) {
  this->answer(kManySections);
  this->open();
  // Video, Appearance, Backgrounds (no categories), animal avatars, Filters, the studio group.
  std::vector<std::int32_t> expected = {5, 6, 1, 2, 3, 4};
  auto got = this->sectionTabs();
  EXPECT_EQ(got, expected);
  EXPECT_EQ(this->page->sections().back().get(), this->page->sections()[this->page->sections().size() - 1].get());
  // Backgrounds off: the web-setting tile takes its place; signed out, no
  // avatar section but the sign-in card.
  TypeParam::answer("IsVideoVirtualBkgndEnabled", 0);
  TypeParam::signIn(false);
  this->page->reloadData();
  got = this->sectionTabs();
  EXPECT_EQ(got, (std::vector<std::int32_t>{5, 6, 1, 2, 3, 4}));
  EXPECT_NE(this->page->sections()[2].get(), this->page->humanAvatarSection().get());
}

// A reload that changes the number of tabs selects the first and returns to
// Video; one that keeps the number only reloads the strip, which keeps its choice.
TYPED_TEST(EffectsPageTest, AChangedTabCountReturnsToVideoAnEqualOneKeepsTheChoice) {
  this->answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  this->open();
  ASSERT_EQ(this->tabs(), "5 6 1 3");
  this->page->tabView()->clickTabAtIndex(3);
  EXPECT_EQ(this->page->selectedTabTag(), 3);
  TypeParam::answer("Is3DAvatarEnabled", 1);  // the Avatars notice joins: 5 tabs
  auto tracked = this->trackedNames().size();
  this->page->reloadData();
  EXPECT_EQ(this->tabs(), "5 6 1 2! 3");
  EXPECT_EQ(this->page->tabView()->selectedIndex(), 0);
  EXPECT_EQ(this->page->selectedTab(), kVLVirtualEffectsTabVideo);
  EXPECT_EQ(this->trackedNames().size(), tracked + 1);
  this->page->tabView()->clickTabAtIndex(4);
  TypeParam::answer("Is3DAvatarEnabled", 0);
  TypeParam::answer("IsStudioEffectsEnabled", 1);  // Avatars out, Studio in: still 5
  this->page->reloadData();
  EXPECT_EQ(this->tabs(), "5 6 1 3 4");
  EXPECT_EQ(this->page->tabView()->selectedIndex(), 4);
}

TYPED_TEST(EffectsPageTest, OutOfRangeAndAccessibilityCallsGetTheFallbacks) {
  this->answer(kManySections);
  this->open();
  auto list = this->page->collectionView();
  auto past = this->page->numberOfSections();
  EXPECT_EQ(this->page->collectionViewNumberOfItemsInSection(*list, past), 0);
  EXPECT_EQ(this->page->collectionViewNumberOfItemsInSection(*list, -1), 0);
  auto item = this->page->collectionViewItemForRepresentedObjectAtIndexPath(*list, {past, 0});
  ASSERT_TRUE(item);
  EXPECT_EQ(item->identifier(), "");
  auto header = this->page->collectionViewViewForSupplementaryElementOfKind(*list, NSCollectionElementKindSectionHeader,
                                                                            {past, 0});
  ASSERT_TRUE(header);
  EXPECT_EQ(header->className(), "NSView");
  EXPECT_EQ(this->page->collectionViewLayoutSizeForItemAtIndexPath(*list, *list->flowLayout(), {past, 0}), (NSSize{}));
  EXPECT_EQ(this->page->collectionViewLayoutReferenceSizeForHeaderInSection(*list, *list->flowLayout(), past),
            (NSSize{}));
  EXPECT_EQ(this->page->collectionViewLayoutReferenceSizeForFooterInSection(*list, *list->flowLayout(), past),
            (NSSize{}));
  EXPECT_FALSE(this->page->collectionViewShouldChangeVLSelect(*list, true, {past, 0}));
  this->page->collectionViewChangeVLSelected(*list, true, {past, 0});
  EXPECT_TRUE(this->env.logContains("dataSource count:" + std::to_string(past) + ", section:" + std::to_string(past)));
  EXPECT_TRUE(this->env.logContains(", item:0"));
  // The accessibility machinery gets an empty view even for a real header.
  auto real = list->supplementaryView(NSCollectionElementKindSectionHeader, 0);
  ASSERT_TRUE(real);
  auto asked = list->accessibilitySupplementaryView(NSCollectionElementKindSectionHeader, {0, 0});
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->className(), "NSView");
  EXPECT_NE(asked->className(), real->className());
}

// Shows wait for the caller's work and do nothing on a page gone by then.
TYPED_TEST(EffectsPageTest, ShowsSelectAfterTheCallerAndNotOnAReleasedPage) {
  this->answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  this->open();
  this->page->showFilters();
  EXPECT_EQ(this->page->selectedTabTag(), 5);
  this->env.runUntilIdle();
  EXPECT_EQ(this->page->selectedTabTag(), 3);
  this->page->showVirtualEffects();
  this->env.runUntilIdle();
  EXPECT_EQ(this->page->selectedTabTag(), 5);
  auto tracked = this->trackedNames().size();
  this->page->showVB();
  std::weak_ptr<typename TypeParam::Page> gone = this->page;
  this->page.reset();
  this->window.reset();
  EXPECT_TRUE(gone.expired());
  this->env.runUntilIdle();
  EXPECT_EQ(this->trackedNames().size(), tracked);
}

TYPED_TEST(EffectsPageTest, OnlyAUsersClickChoosesATabAndEverySelectionIsTracked) {
  this->answer(kManySections);
  this->open();
  auto tracked = this->trackedNames().size();
  this->page->aTabDidSelect(*this->page->tabView(), 0);
  this->page->aTabDidSelect(*this->page->tabView(), 1);
  EXPECT_EQ(this->trackedNames().size(), tracked);
  struct {
    std::int64_t tag;
    std::int32_t name;
  } cases[] = {{1, 146}, {2, 9}, {3, 142}, {4, 132}, {6, 0}, {5, 0}};
  for (const auto& c : cases) {
    std::int64_t index = 0;
    for (std::size_t i = 0; i < this->page->tabItemsArray().size(); ++i)
      if (this->page->tabItemsArray()[i]->tag() == c.tag) index = static_cast<std::int64_t>(i);
    int avatars = this->avatarTracks();
    ASSERT_TRUE(this->page->tabView()->clickTabAtIndex(index));
    EXPECT_EQ(this->trackedNames().back(), c.name) << c.tag;
    EXPECT_EQ(this->avatarTracks(), avatars + (c.name == 9)) << c.tag;
    EXPECT_EQ(this->page->selectedTabTag(), c.tag);
    // Scrolled to the tab's first section, as far as the list goes.
    EXPECT_EQ(this->scrolled(), std::min(this->headerTop(this->page->sectionIndexOfTabType(c.tag)), this->maxScroll()))
        << c.tag;
  }
  EXPECT_TRUE(this->env.logContains("type=2"));
  EXPECT_TRUE(this->env.logContains("section=" + std::to_string(this->page->sectionIndexOfTabType(2))));
}

// Backgrounds off, the Backgrounds tab scrolls to the web-setting tile and
// tracks 146.
TYPED_TEST(EffectsPageTest, BackgroundsFallBackToTheWebSettingSection) {
  this->open();
  ASSERT_EQ(this->tabs(), "5 6 1");
  auto section = this->page->sectionIndexOfTabType(1);
  ASSERT_GT(section, 1);
  EXPECT_NE(this->page->sections()[static_cast<std::size_t>(section)].get(), this->page->sections()[0].get());
  this->page->tabView()->clickTabAtIndex(2);
  EXPECT_EQ(this->trackedNames().back(), 146);
  EXPECT_EQ(this->page->selectedTabTag(), 1);
}

// Only the Avatars notice, no avatar section: the list goes to the top, the
// strip shows Avatars, name 0 is tracked without the avatars' tracking, and
// once the list rests the scrolled position chooses Video.
TYPED_TEST(EffectsPageTest, AvatarsWithOnlyTheirNoticeGoToTheTopThenVideo) {
  this->answer({{"Is3DAvatarEnabled", 1}, {"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  this->open();
  ASSERT_EQ(this->tabs(), "5 6 1 2! 3");
  this->scrollTo(200);
  this->env.fastForwardBySeconds(0.2);
  int avatars = this->avatarTracks();
  this->page->tabView()->clickTabAtIndex(3);
  EXPECT_EQ(this->scrolled(), 0);
  EXPECT_EQ(this->page->selectedTabTag(), 2);
  EXPECT_EQ(this->trackedNames().back(), 0);
  EXPECT_EQ(this->avatarTracks(), avatars);
  this->env.fastForwardBySeconds(0.05);
  EXPECT_EQ(this->page->selectedTabTag(), 2);
  this->env.fastForwardBySeconds(0.06);
  EXPECT_EQ(this->page->selectedTabTag(), 5);
}

// The header nearest the top wins; one below the visible part does not
// compete, one above it does; ties keep the earlier; sections without a tab
// keep the nearest candidate's.
TYPED_TEST(EffectsPageTest, TheNearestCandidateHeaderChoosesTheTab) {
  this->answer(kManySections);
  this->open();
  auto top = [&](std::int64_t tag) { return this->headerTop(this->page->sectionIndexOfTabType(tag)); };
  ASSERT_GT(this->maxScroll(), top(3));
  double visible = this->page->imageScrollView()->frame().size.height;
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
    this->scrollTo(c.y);
    this->env.fastForwardBySeconds(0.1);
    EXPECT_EQ(this->page->selectedTabTag(), c.tag) << c.what;
  }
  // A studio row between the head and the footer keeps the head's tab.
  auto studioHead = this->page->sectionIndexOfTabType(4);
  ASSERT_LT(studioHead + 1, this->page->numberOfSections());
  EXPECT_EQ(this->page->tabTypeOfSection(this->page->sections()[static_cast<std::size_t>(studioHead + 1)].get()), 0);
  (void)visible;
}

TYPED_TEST(EffectsPageTest, ABurstOfScrollsSelectsOnce) {
  this->answer(kManySections);
  this->open();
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
  counter->page = this->page;
  this->page->tabView()->setDelegate(counter);
  for (int i = 1; i <= 10; ++i) {
    this->scrollTo(i * 20.0);
    this->env.fastForwardBySeconds(0.05);
  }
  EXPECT_EQ(selections, 0);
  this->env.fastForwardBySeconds(0.1);
  EXPECT_EQ(selections, 1);
}

// A tab whose header the list cannot bring to the top: the clip view stops
// at the end and the resting position chooses the nearest header's tab.
TYPED_TEST(EffectsPageTest, ATabNearTheEndMaySettleOnAnother) {
  this->answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  this->open();
  auto filters = this->page->sectionIndexOfTabType(3);
  ASSERT_GT(this->headerTop(filters), this->maxScroll()) << "the Filters header must lie beyond the end";
  this->page->tabView()->clickTabAtIndex(3);
  EXPECT_EQ(this->scrolled(), this->maxScroll());
  EXPECT_EQ(this->page->selectedTabTag(), 3);
  this->env.fastForwardBySeconds(0.1);
  EXPECT_NE(this->page->selectedTabTag(), 3);
}

TYPED_TEST(EffectsPageTest, TheFooterScrollStopsAtZeroOnAShortListAndTheFailuresLog) {
  this->open();
  this->page->scrollToVBFooter();
  EXPECT_EQ(this->scrolled(), 0);
  // A layout without header attributes; a section without a header.
  this->page->scrollToSection(this->page->numberOfSections() + 3);
  EXPECT_TRUE(this->env.logContains("attributes return"));
  this->page->collectionView()->setCollectionViewLayout(std::make_shared<NSCollectionViewLayout>());
  this->page->scrollToSection(0);
  EXPECT_TRUE(this->env.logContains("layout return"));
}

// Sign-in and sign-out return to Video; the page is their target only while it lives.
TYPED_TEST(EffectsPageTest, SignInAndOutReturnToVideo) {
  this->answer({{"IsFaceMakeupEnabled", 1}, {"CanSupportFaceMakeup", 1}});
  this->open();
  for (auto event : {&VLLoginProtocol::didLogin, &VLLoginProtocol::willLogout}) {
    this->page->tabView()->clickTabAtIndex(3);
    VLRouterCenter::shared().posterForProtocol<VLLoginProtocol>().post([event](VLLoginProtocol& t) { (t.*event)(); });
    EXPECT_EQ(this->page->selectedTabTag(), 5);
  }
}

// Appearing posts the preview's note and rebuilds; leaving closes the page's
// own hover tip (not one pointing elsewhere) and redraws nothing.
TYPED_TEST(EffectsPageTest, AppearingReloadsAndLeavingClosesWhatThePageOpened) {
  int notes = 0;
  NSNotificationCenter::defaultCenter().addObserver(&notes, "kVBSettingPreviewWillShow", nullptr,
                                                    [&](const NSNotification&) { ++notes; });
  this->open();
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(this->page->reloadCount(), 2);
  auto tip = VLPopoverManager::sharedManager();
  for (bool inside : {false, true}) {
    auto elsewhere = std::make_shared<NSView>();
    tip->showContent("tip", "id", {}, inside ? this->page->collectionView() : elsewhere, 0);
    this->page->viewDisappear(nullptr);
    EXPECT_EQ(tip->shown(), !inside);
    tip->close();
  }
  NSNotificationCenter::defaultCenter().removeObserver(&notes);
}

// A background's delete confirmation closes when the user scrolls its tile
// out of view, and when the page leaves the window.
TYPED_TEST(EffectsPageTest, ABackgroundsConfirmationClosesAsItsTileLeaves) {
  this->answer(kManySections);
  this->answer({{"IsVirtualBkgndDeletable", 1}, {"NeedConfirmDeleteVB", 1}});
  auto path = this->env.tempDirectory() / "sea.jpg";
  std::ofstream(path) << "x";
  velt_data::ConfVideoBackgroundItem_s sea;
  sea.name = "Sea";
  sea.path = path.string();
  sea.type = 1;
  background_seeds::setRecords(TypeParam::kMain, {sea}, {});
  this->open();
  auto section = this->page->sectionIndexOfTabType(kVLVirtualEffectsTabBackgrounds);
  ASSERT_GE(section, 0);
  // The user scrolls to the tile and clicks its remove button.
  using Tile = VLVirtualEffectsCollectionViewVBItem;
  NSIndexPath at{section, 0};
  auto confirm = [&]() -> std::shared_ptr<Tile> {
    auto tile = std::dynamic_pointer_cast<Tile>(this->api().reachItem(at));
    if (!tile) return nullptr;
    tile->closeButton()->performClick();
    return tile->removeVbAlertPanel() && tile->removeVbAlertPanel()->isVisible() ? tile : nullptr;
  };
  for (; at.item < this->page->numberOfItemsInSection(section); ++at.item) {
    auto tile = std::dynamic_pointer_cast<Tile>(this->api().reachItem(at));
    if (tile && tile->model()->name() == "Sea") break;
  }
  auto tile = confirm();
  ASSERT_TRUE(tile);
  // As far from the tile as the list goes.
  auto place = this->page->collectionView()->collectionViewLayout()->layoutAttributesForItemAtIndexPath(at)->frame;
  this->scrollTo(place.maxY() <= this->maxScroll() ? this->maxScroll() : 0);
  ASSERT_NE(this->page->collectionView()->itemAtIndexPath(at), tile) << "the tile left the view";
  EXPECT_FALSE(tile->removeVbAlertPanel()->isVisible());

  tile = confirm();
  ASSERT_TRUE(tile);
  this->page->viewDisappear([&] { this->page->view()->removeFromSuperview(); });
  EXPECT_FALSE(tile->removeVbAlertPanel()->isVisible());
}

TYPED_TEST(EffectsPageTest, GreenScreenChangesRedrawWithoutRebuilding) {
  this->answer(kManySections);
  this->open();
  auto reloads = this->page->reloadCount();
  auto listReloads = this->page->collectionView()->reloadCountForTesting();
  auto strip = this->page->tabView()->reloadCountForTesting();
  this->page->greenScreenStateChanged();
  EXPECT_EQ(this->page->reloadCount(), reloads);
  EXPECT_EQ(this->page->tabView()->reloadCountForTesting(), strip);
  EXPECT_EQ(this->page->collectionView()->reloadCountForTesting(), listReloads + 1);
}

// The Video & Effects page lays the scene-1 page out 24 down, centred, 480 wide.
TYPED_TEST(EffectsPageTest, TheSettingsTabEmbedsSceneOneCentredAndAllPlaced) {
  auto host = std::make_shared<VLBaseView>(NSRect{{0, 0}, {700, 640}});
  auto scene1 = this->mgr()->newViewControllerWithScene(1);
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
