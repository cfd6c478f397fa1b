#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSScrollView.h"
#include "Foundation/NSNotificationCenter.h"

namespace {
// Sections of the given item counts; items 100 x 40, headers 30 high, footers 20
// high except where a section's is 0.
struct Grid : NSCollectionViewDataSource, NSCollectionViewDelegateFlowLayout {
  std::vector<int> counts;
  std::vector<double> footers;
  std::int64_t numberOfSectionsInCollectionView(NSCollectionView&) override {
    return static_cast<std::int64_t>(counts.size());
  }
  std::int64_t collectionViewNumberOfItemsInSection(NSCollectionView&, std::int64_t s) override {
    return counts[static_cast<std::size_t>(s)];
  }
  std::shared_ptr<NSCollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(
      NSCollectionView& view, const NSIndexPath& at) override {
    itemsAsked.push_back(at);
    return view.makeItemWithIdentifier<NSCollectionViewItem>("cell", at);
  }
  std::shared_ptr<NSView> collectionViewViewForSupplementaryElementOfKind(NSCollectionView&, const std::string& kind,
                                                                          const NSIndexPath& at) override {
    askedWhileAccessibility.push_back(NSAccessibilityRequestInProgress());
    supplementaryAsked.emplace_back(kind, at.section);
    return std::make_shared<NSView>();
  }
  std::optional<NSSize> collectionViewLayoutSizeForItemAtIndexPath(NSCollectionView&, NSCollectionViewFlowLayout&,
                                                                   const NSIndexPath&) override {
    return NSSize{100, 40};
  }
  std::optional<NSSize> collectionViewLayoutReferenceSizeForHeaderInSection(NSCollectionView&,
                                                                            NSCollectionViewFlowLayout&,
                                                                            std::int64_t) override {
    return NSSize{0, 30};
  }
  std::optional<NSSize> collectionViewLayoutReferenceSizeForFooterInSection(NSCollectionView&,
                                                                            NSCollectionViewFlowLayout&,
                                                                            std::int64_t s) override {
    return NSSize{0, footers[static_cast<std::size_t>(s)]};
  }
  std::vector<bool> askedWhileAccessibility;
  std::vector<NSIndexPath> itemsAsked;
  std::vector<std::pair<std::string, std::int64_t>> supplementaryAsked;
};

struct Fixture {
  std::shared_ptr<Grid> grid = std::make_shared<Grid>();
  std::shared_ptr<NSScrollView> scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {320, 100}});
  std::shared_ptr<NSCollectionView> view = std::make_shared<NSCollectionView>(NSRect{{0, 0}, {320, 200}});
  std::shared_ptr<NSCollectionViewFlowLayout> layout = std::make_shared<NSCollectionViewFlowLayout>();
  Fixture(std::vector<int> counts, std::vector<double> footers) {
    grid->counts = std::move(counts);
    grid->footers = std::move(footers);
    layout->setSectionInset({5, 10, 5, 10});
    layout->setMinimumInteritemSpacing(4);
    layout->setMinimumLineSpacing(2);
    view->setCollectionViewLayout(layout);
    view->setDataSource(grid);
    view->setFlowDelegate(grid);
    scroll->setDocumentView(view);
    view->reloadData();
  }
  NSRect header(std::int64_t s) {
    return layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionHeader, {s, 0})->frame;
  }
};
}  // namespace

// Two items fit a 300-point row (10 + 100 + 4 + 100 <= 310), the third wraps.
TEST(CollectionLayoutTest, SectionsStackHeaderRowsAndFooter) {
  Fixture f({3, 1}, {20, 0});
  EXPECT_EQ(f.header(0), (NSRect{{0, 0}, {320, 30}}));
  EXPECT_EQ(f.layout->layoutAttributesForItemAtIndexPath({0, 0})->frame, (NSRect{{10, 35}, {100, 40}}));
  EXPECT_EQ(f.layout->layoutAttributesForItemAtIndexPath({0, 1})->frame, (NSRect{{114, 35}, {100, 40}}));
  EXPECT_EQ(f.layout->layoutAttributesForItemAtIndexPath({0, 2})->frame, (NSRect{{10, 77}, {100, 40}}));
  auto footer = f.layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionFooter, {0, 0});
  ASSERT_TRUE(footer);
  EXPECT_EQ(footer->frame, (NSRect{{0, 122}, {320, 20}}));
  EXPECT_EQ(f.header(1).origin.y, 142);
  // A footer of zero height has no place.
  EXPECT_FALSE(f.layout->layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionFooter, {1, 0}));
  EXPECT_FALSE(f.layout->layoutAttributesForItemAtIndexPath({1, 1}));
  EXPECT_EQ(f.layout->collectionViewContentSize().height, 222);
  // Each item's view sits where the layout puts it; the document is as high as the content.
  EXPECT_EQ(f.view->itemAtIndexPath({0, 2})->view()->frame(), (NSRect{{10, 77}, {100, 40}}));
  EXPECT_EQ(f.view->frame().size.height, 222);
  EXPECT_EQ(f.view->reloadCountForTesting(), 1);
  EXPECT_EQ(f.layout->invalidationCountForTesting(), 0);
}

TEST(CollectionLayoutTest, ClipViewKeepsTheListWithinItsEndsAndPostsBoundsChanges) {
  Fixture f({3, 1}, {20, 0});
  auto clip = f.scroll->contentView();
  int posts = 0;
  NSNotificationCenter::defaultCenter().addObserver(&posts, NSViewBoundsDidChangeNotification, clip.get(),
                                                    [&](const NSNotification&) { ++posts; });
  struct {
    NSPoint asked;
    double y;
  } cases[] = {{{0, 50}, 50}, {{0, 500}, 122}, {{0, -8}, 0}, {{30, 10}, 10}};
  for (const auto& c : cases) {
    f.scroll->scrollClipViewToPoint(clip, c.asked);
    EXPECT_EQ(clip->bounds().origin, (NSPoint{0, c.y})) << c.asked.y;
  }
  EXPECT_EQ(posts, 4);
  f.scroll->scrollClipViewToPoint(clip, {0, 10});  // no movement, no post
  EXPECT_EQ(posts, 4);
  NSNotificationCenter::defaultCenter().removeObserver(&posts);
  // The visible part, 80 to 180: the first section's last row and the second's item.
  f.scroll->scrollClipViewToPoint(clip, {0, 80});
  auto shown = f.view->visibleItems();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.back(), f.view->itemAtIndexPath({1, 0}));
}

TEST(CollectionLayoutTest, InvalidationIsCountedAndFollowsANewWidth) {
  Fixture f({3}, {0});
  f.scroll->setFrameSize({430, 200});
  EXPECT_EQ(f.view->frame().size.width, 430);
  EXPECT_EQ(f.layout->layoutAttributesForItemAtIndexPath({0, 2})->frame.origin.y, 77);  // not told yet
  f.layout->invalidateLayout();
  EXPECT_EQ(f.layout->invalidationCountForTesting(), 1);
  EXPECT_EQ(f.layout->layoutAttributesForItemAtIndexPath({0, 2})->frame, (NSRect{{218, 35}, {100, 40}}));
  EXPECT_EQ(f.view->itemAtIndexPath({0, 2})->view()->frame().origin.x, 218);
}

TEST(CollectionLayoutTest, AccessibilityRequestsAreMarked) {
  Fixture f({1}, {0});
  f.grid->askedWhileAccessibility.clear();
  f.view->accessibilitySupplementaryView(NSCollectionElementKindSectionHeader, {0, 0});
  f.view->reloadData();  // asks for the header alone: the footer has no place
  ASSERT_EQ(f.grid->askedWhileAccessibility.size(), 2u);
  EXPECT_TRUE(f.grid->askedWhileAccessibility[0]);
  EXPECT_FALSE(f.grid->askedWhileAccessibility[1]);
  EXPECT_FALSE(NSAccessibilityRequestInProgress());
}

namespace {
// What the collection view holds: each subview meets the visible part.
void expectOnlyShownViews(const NSCollectionView& view) {
  for (const auto& sub : view.subviews())
    EXPECT_TRUE(NSIntersectsRect(sub->frame(), view.visibleRect())) << sub->frame().origin.y;
}
const std::string kHeader = NSCollectionElementKindSectionHeader, kFooter = NSCollectionElementKindSectionFooter;
}  // namespace

// Two sections of ten rows each. The 100-point clip shows the first header
// and two rows; a reload asks for those alone, whatever the layout placed.
// A scroll to 440 shows the first section's last row and footer and the
// second's header and first row: those are made, the earlier ones dropped
// into the reuse queue and taken again.
TEST(CollectionLayoutTest, AReloadMakesOnlyWhatShowsAndAScrollWhatComesIntoView) {
  Fixture f({20, 20}, {20, 20});
  using Paths = std::vector<NSIndexPath>;
  using Kinds = std::vector<std::pair<std::string, std::int64_t>>;
  EXPECT_EQ(f.grid->itemsAsked, (Paths{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(f.grid->supplementaryAsked, (Kinds{{kHeader, 0}}));
  EXPECT_EQ(f.view->subviews().size(), 5u);
  expectOnlyShownViews(*f.view);
  EXPECT_FALSE(f.view->itemAtIndexPath({0, 4}));
  EXPECT_FALSE(f.view->supplementaryView(kFooter, 0));
  // Every place is known all the same: the content height and a far header.
  EXPECT_EQ(f.view->frame().size.height, 956);
  EXPECT_EQ(f.header(1).origin.y, 478);

  f.grid->itemsAsked.clear();
  f.grid->supplementaryAsked.clear();
  f.scroll->scrollClipViewToPoint(f.scroll->contentView(), {0, 440});
  EXPECT_EQ(f.grid->itemsAsked, (Paths{{0, 18}, {0, 19}, {1, 0}, {1, 1}}));
  EXPECT_EQ(f.grid->supplementaryAsked, (Kinds{{kFooter, 0}, {kHeader, 1}}));
  EXPECT_FALSE(f.view->itemAtIndexPath({0, 0}));
  EXPECT_FALSE(f.view->supplementaryView(kHeader, 0));
  EXPECT_EQ(f.view->itemAtIndexPath({1, 1})->view()->frame(), (NSRect{{114, 513}, {100, 40}}));
  EXPECT_EQ(f.view->subviews().size(), 6u);
  expectOnlyShownViews(*f.view);
  EXPECT_EQ(f.view->reusedItemCountForTesting(), 4);
  EXPECT_EQ(f.view->visibleItems().size(), 4u);

  // Reloaded shorter (142 high), the list keeps the clip view within its end
  // and shows what is there.
  f.grid->counts = {4};
  f.grid->footers = {20};
  f.view->reloadData();
  EXPECT_EQ(f.scroll->contentView()->bounds().origin.y, 42);
  EXPECT_EQ(f.view->visibleItems().size(), 4u);
  EXPECT_TRUE(f.view->supplementaryView(kFooter, 0));
}

// A list whose clip view has no size yet shows nothing and makes nothing;
// sized, it makes its first rows. Scrolling to an item makes it.
TEST(CollectionLayoutTest, NothingIsMadeBeforeTheClipHasASizeAndScrollingToAnItemMakesIt) {
  Fixture f({20, 20}, {20, 20});
  auto scroll = std::make_shared<NSScrollView>();
  f.grid->itemsAsked.clear();
  scroll->setDocumentView(f.view);
  f.view->reloadData();
  EXPECT_TRUE(f.grid->itemsAsked.empty());
  EXPECT_TRUE(f.view->subviews().empty());
  EXPECT_EQ(f.view->numberOfItemsInSection(1), 20);

  scroll->setFrameSize({320, 100});
  f.layout->invalidateLayout();  // as its owner does on a new width
  EXPECT_EQ(f.grid->itemsAsked.size(), 4u);
  EXPECT_TRUE(f.view->itemAtIndexPath({0, 3}));

  f.view->scrollToItemsAtIndexPaths({{1, 19}}, NSCollectionViewScrollPositionNearestHorizontalEdge);
  EXPECT_EQ(scroll->contentView()->bounds().origin.y, 831);  // its bottom at the clip's
  ASSERT_TRUE(f.view->itemAtIndexPath({1, 19}));
  EXPECT_FALSE(f.view->itemAtIndexPath({0, 3}));
  expectOnlyShownViews(*f.view);
  f.view->scrollToItemsAtIndexPaths({{0, 4}}, NSCollectionViewScrollPositionTop);
  EXPECT_EQ(scroll->contentView()->bounds().origin.y, 119);
  EXPECT_TRUE(f.view->itemAtIndexPath({0, 4}));
}

// A plain layout places nothing and does not answer for headers.
TEST(CollectionLayoutTest, TheBaseLayoutHasNoSupplementaryAttributes) {
  NSCollectionViewLayout plain;
  EXPECT_FALSE(plain.respondsToSupplementaryViewAttributes());
  EXPECT_FALSE(plain.layoutAttributesForSupplementaryViewOfKind(NSCollectionElementKindSectionHeader, {0, 0}));
}

namespace {
// One section of items made through the collection view's reuse.
struct Strip : NSCollectionViewDataSource {
  int count = 0;
  std::int64_t collectionViewNumberOfItemsInSection(NSCollectionView&, std::int64_t) override { return count; }
  std::shared_ptr<NSCollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(
      NSCollectionView& view, const NSIndexPath& at) override {
    return view.makeItemWithIdentifier<NSCollectionViewItem>("tile", at);
  }
};
}  // namespace

// Sideways, items fill columns within the height's insets, columns apart by
// the line spacing; in a clip view the collection view is as wide as its
// content and as high as the clip view. Only the three columns in the
// 200-point clip are made; a reload takes them again, the first first, and
// makes only the ones it lacks.
TEST(CollectionLayoutTest, SidewaysColumnsAndReusedItems) {
  auto strip = std::make_shared<Strip>();
  strip->count = 5;
  auto scroll = std::make_shared<NSScrollView>(NSRect{{0, 0}, {200, 94}});
  scroll->contentView()->setFrame({{0, 0}, {200, 94}});
  auto view = std::make_shared<NSCollectionView>();
  auto layout = std::make_shared<NSCollectionViewFlowLayout>();
  layout->setScrollDirection(NSCollectionViewScrollDirectionHorizontal);
  layout->setItemSize({70, 70});
  layout->setMinimumLineSpacing(10);
  layout->setMinimumInteritemSpacing(10);
  layout->setSectionInset({12, 0, 12, 0});
  view->setCollectionViewLayout(layout);
  view->setDataSource(strip);
  scroll->setDocumentView(view);
  view->reloadData();
  for (std::int64_t i = 0; i < 5; ++i)
    EXPECT_EQ(layout->layoutAttributesForItemAtIndexPath({0, i})->frame, (NSRect{{80.0 * i, 12}, {70, 70}}));
  EXPECT_EQ(view->itemAtIndexPath({0, 2})->view()->frame(), (NSRect{{160, 12}, {70, 70}}));
  EXPECT_FALSE(view->itemAtIndexPath({0, 3}));
  EXPECT_EQ(view->frame().size, (NSSize{390, 94}));

  auto first = view->itemAtIndexPath({0, 0});
  strip->count = 6;
  view->reloadData();
  EXPECT_EQ(view->itemAtIndexPath({0, 0}), first);
  EXPECT_EQ(view->reusedItemCountForTesting(), 3);
  EXPECT_EQ(view->itemAtIndexPath({0, 0})->indexPath().item, 0);
  strip->count = 1;
  view->reloadData();
  EXPECT_EQ(view->subviews().size(), 1u);
}
