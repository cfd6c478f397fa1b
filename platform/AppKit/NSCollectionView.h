#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSCollectionViewFlowLayout.h"
#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSIndexPath.h"
#include "AppKit/NSScrollView.h"
#include "AppKit/NSView.h"
#include "Foundation/RecordLimit.h"

class NSCollectionView;

// What a collection view asks to fill itself.
class NSCollectionViewDataSource {
 public:
  virtual ~NSCollectionViewDataSource() = default;
  virtual std::int64_t numberOfSectionsInCollectionView(NSCollectionView& view) {
    (void)view;
    return 1;
  }
  virtual std::int64_t collectionViewNumberOfItemsInSection(NSCollectionView& view, std::int64_t section) = 0;
  virtual std::shared_ptr<NSCollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(
      NSCollectionView& view, const NSIndexPath& indexPath) = 0;
  virtual std::shared_ptr<NSView> collectionViewViewForSupplementaryElementOfKind(NSCollectionView& view,
                                                                                  const std::string& kind,
                                                                                  const NSIndexPath& indexPath) {
    (void)view, (void)kind, (void)indexPath;
    return nullptr;
  }
};

// Whether the accessibility machinery is asking right now (a data source
// may answer it apart).
bool NSAccessibilityRequestInProgress();

// How scrollToItemsAtIndexPaths places the items, an axis each: at the top
// (left), or at the nearest edge (as little movement as shows them whole).
enum NSCollectionViewScrollPosition : unsigned {
  NSCollectionViewScrollPositionNone = 0,
  NSCollectionViewScrollPositionTop = 1 << 0,
  NSCollectionViewScrollPositionLeft = 1 << 3,
  NSCollectionViewScrollPositionNearestVerticalEdge = 1 << 8,
  NSCollectionViewScrollPositionNearestHorizontalEdge = 1 << 9,
};

// A grid of items. As the platform's, it makes only what shows: a reload
// asks the data source for the counts and the layout for every place (so
// the content size and the layout's queries answer for all of it), then
// makes the items, headers and footers whose places meet visibleRect().
// What newly shows is made when the clip view scrolls or resizes and when
// the view's own size changes; an item that no longer shows goes back to
// the reuse queue for that pass to take again, and what it does not take is
// dropped, so only what shows is kept. Their views sit where the layout
// places them; in a clip view the collection view is as high as the
// layout's content, the clip view kept within it when it shrinks.
// In either form an item hears its appear calls as its view comes into the
// list while the list is in a shown window, and its disappear calls as it
// leaves; a reload is an exit and an entry. The calls follow the change that
// caused them, so an item may reload or scroll the list from one.
class NSCollectionView : public NSView {
 public:
  using NSView::NSView;
  std::shared_ptr<NSCollectionViewLayout> collectionViewLayout() const { return layout_; }
  // The layout as a flow layout; nil for another kind.
  std::shared_ptr<NSCollectionViewFlowLayout> flowLayout() const {
    return std::dynamic_pointer_cast<NSCollectionViewFlowLayout>(layout_);
  }
  void setCollectionViewLayout(std::shared_ptr<NSCollectionViewLayout> layout);
  std::shared_ptr<NSCollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(std::weak_ptr<NSCollectionViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
  // The delegate a flow layout asks for sizes.
  std::shared_ptr<NSCollectionViewDelegateFlowLayout> flowDelegate() const { return flowDelegate_.lock(); }
  void setFlowDelegate(std::weak_ptr<NSCollectionViewDelegateFlowLayout> delegate) {
    flowDelegate_ = std::move(delegate);
  }
  virtual void reloadData();
  // Scrolls the enclosing clip view so the items' places show (the union of
  // them), kept within the document; what then shows is made.
  void scrollToItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                 NSCollectionViewScrollPosition position = NSCollectionViewScrollPositionNone);
  int reloadCountForTesting() const { return reloadCount_; }
  // Asks the data source again for the made items at these places, each
  // made anew where the old one was; places not made or past the items are
  // skipped.
  void reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths);
  // The places reloadItemsAtIndexPaths was given, in order.
  const std::vector<NSIndexPath>& reloadedItemsForTesting() const { return reloadedItems_.items(); }
  bool isSelectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }
  const std::vector<NSColor>& backgroundColors() const { return backgroundColors_; }
  void setBackgroundColors(std::vector<NSColor> colors) { backgroundColors_ = std::move(colors); }
  NSFocusRingType focusRingType() const { return focusRingType_; }
  void setFocusRingType(NSFocusRingType type) { focusRingType_ = type; }

  // Classes registered by identifier: items, and supplementary views by kind.
  void registerClassForItemWithIdentifier(const std::string& className, const std::string& identifier) {
    itemClasses_[identifier] = className;
  }
  void registerClassForSupplementaryViewOfKind(const std::string& className, const std::string& kind,
                                               const std::string& identifier) {
    supplementaryClasses_[{kind, identifier}] = className;
  }
  const std::map<std::string, std::string>& registeredItemClasses() const { return itemClasses_; }
  const std::map<std::pair<std::string, std::string>, std::string>& registeredSupplementaryClasses() const {
    return supplementaryClasses_;
  }

  // The made items whose place meets visibleRect().
  std::vector<std::shared_ptr<NSCollectionViewItem>> visibleItems() const;
  // The accessibility machinery asks the data source for a header or footer,
  // its request marked while it runs.
  std::shared_ptr<NSView> accessibilitySupplementaryView(const std::string& kind, const NSIndexPath& indexPath);
  // Items taken again from the ones a reload or a scroll dropped, counted.
  int reusedItemCountForTesting() const { return reusedItems_; }
  // Sizes the view to the layout's content, makes what shows and places
  // the made items and supplementary views where the layout says.
  void layoutFromLayout();
  // In a clip view the collection view keeps its width; the layout is not
  // told (its owner invalidates it).
  void resizeWithOldSuperviewSize(NSSize oldSize) override;
  // Makes what meets the rectangle, drops what no longer shows.
  void prepareContentInRect(NSRect rect) override;
  void resizeSubviewsWithOldSize(NSSize oldSize) override;

  // An item of the class, placed at the path: one a reload or a scroll
  // dropped under the identifier, else made anew.
  template <class Item>
  std::shared_ptr<Item> makeItemWithIdentifier(const std::string& identifier, const NSIndexPath& indexPath) {
    std::shared_ptr<Item> item;
    while (!item) {
      auto reused = dequeueReusableItem(identifier);
      if (!reused) break;
      item = std::dynamic_pointer_cast<Item>(reused);
    }
    if (!item) item = std::make_shared<Item>();
    item->setIdentifier(identifier);
    item->setPlace(std::static_pointer_cast<NSCollectionView>(shared_from_this()), indexPath);
    return item;
  }
  template <class View>
  std::shared_ptr<View> makeSupplementaryViewOfKind(const std::string& kind, const std::string& identifier) {
    (void)kind;
    auto view = std::make_shared<View>();
    view->setIdentifier(identifier);
    return view;
  }
  // The item made at the path; nil when none is (off screen included).
  std::shared_ptr<NSCollectionViewItem> itemAtIndexPath(const NSIndexPath& indexPath) const;
  // The counts the last reload was given.
  std::int64_t numberOfSections() const { return static_cast<std::int64_t>(counts_.size()); }
  std::int64_t numberOfItemsInSection(std::int64_t section) const;
  // The header or footer made for a section; nil when none is.
  std::shared_ptr<NSView> supplementaryView(const std::string& kind, std::int64_t section) const;

  // The array-content form (NSCollectionView+Content.cpp): one place per
  // object, in rows of the item size (the maximum, when set, else the
  // minimum) with at most maxNumberOfColumns a row (0: as many as fit), the
  // spare width spread evenly around the columns. Items are made, by
  // newItemForRepresentedObject, for the places that meet visibleRect(), and
  // as more come into view; an object that keeps its item from the last
  // content keeps it, and made items stay until the next content (nil in
  // contentItems() where none is).
  const std::vector<std::shared_ptr<NSObject>>& content() const { return content_; }
  void setContent(std::vector<std::shared_ptr<NSObject>> content);
  virtual std::shared_ptr<NSCollectionViewItem> newItemForRepresentedObject(const std::shared_ptr<NSObject>& object);
  const std::vector<std::shared_ptr<NSCollectionViewItem>>& contentItems() const { return contentItems_; }
  NSSize minItemSize() const { return minItemSize_; }
  void setMinItemSize(NSSize size);
  NSSize maxItemSize() const { return maxItemSize_; }
  void setMaxItemSize(NSSize size);
  std::uint64_t maxNumberOfColumns() const { return maxColumns_; }
  void setMaxNumberOfColumns(std::uint64_t columns);
  bool allowsMultipleSelection() const { return multipleSelection_; }
  void setAllowsMultipleSelection(bool on) { multipleSelection_ = on; }
  // The positions of the selected items; setting it changes the state of
  // each item whose state differs, deselections first.
  std::vector<std::size_t> selectionIndexes() const;
  void setSelectionIndexes(const std::vector<std::size_t>& indexes);
  // When selectable, a click selects the content item under it alone; a
  // click on no item clears the selection.
  void mouseDown(const NSEvent& event) override;
  void viewDidMoveToWindow() override;
  void viewWindowVisibilityDidChange() override;

 private:
  std::shared_ptr<NSCollectionViewLayout> layout_;
  std::weak_ptr<NSCollectionViewDataSource> dataSource_;
  std::weak_ptr<NSCollectionViewDelegateFlowLayout> flowDelegate_;
  int reloadCount_ = 0;
  VLRecord<NSIndexPath> reloadedItems_;
  bool selectable_ = false;
  bool placing_ = false;
  std::vector<NSColor> backgroundColors_;
  NSFocusRingType focusRingType_ = NSFocusRingTypeDefault;
  std::map<std::string, std::string> itemClasses_;
  std::map<std::pair<std::string, std::string>, std::string> supplementaryClasses_;
  std::vector<std::int64_t> counts_;
  // The made items by place, nil where none is.
  std::vector<std::vector<std::shared_ptr<NSCollectionViewItem>>> items_;
  std::map<std::pair<std::string, std::int64_t>, std::shared_ptr<NSView>> supplementary_;
  // With placing_ set: drops what left the area, tells those items, then
  // makes and places what it shows; ends with placing_ clear. The area is
  // the visible rectangle when none is given.
  void placeWhatShows(std::optional<NSRect> area);
  // What no longer meets the area goes back to the reuse queue, the headers
  // and footers dropped; then what meets it is made and placed.
  void dropWhatLeft(NSRect visible);
  void makeWhatShows(NSRect visible);
  // The content form's rows: the item size, columns, gap between columns, width.
  struct ContentGrid {
    NSSize item;
    std::uint64_t columns;
    double gap;
    double width;
    NSRect place(std::size_t index) const;
  };
  std::optional<ContentGrid> contentGrid() const;
  // Sizes the view to the rows, places the made items, makes what shows.
  void layoutContent();
  void makeContentInRect(NSRect rect);
  void placeContentItem(std::size_t index, const ContentGrid& grid);
  bool scrollsSideways() const;
  std::shared_ptr<NSCollectionViewItem> dequeueReusableItem(const std::string& identifier);
  std::map<std::string, std::vector<std::shared_ptr<NSCollectionViewItem>>> reusable_;
  int reusedItems_ = 0;
  bool usesContent_ = false;
  std::vector<std::shared_ptr<NSObject>> content_;
  std::vector<std::shared_ptr<NSCollectionViewItem>> contentItems_;
  NSSize minItemSize_, maxItemSize_;
  std::uint64_t maxColumns_ = 0;
  bool multipleSelection_ = false;

  // The appear calls (NSCollectionView+Appearance.cpp). An item whose view
  // leaves the list is noted; tellAppearance then brings every item in step:
  // the noted ones hear that they left, and each item in the list hears that
  // it appears (or, the list no longer shown, that it left). One pass runs at
  // a time: what an item's call changes, the running pass takes up.
  void itemLeft(const std::shared_ptr<NSCollectionViewItem>& item);
  void tellAppearance();
  // The noted exits alone: run between dropping and taking items again, also
  // from an item's call.
  void tellExits();
  bool isShown() const;
  std::shared_ptr<NSCollectionViewItem> itemOutOfStep(bool shown) const;
  std::deque<std::shared_ptr<NSCollectionViewItem>> left_;
  bool telling_ = false;
  // Counts the passes over the items, so a pass sees one of an item's calls ran another.
  unsigned passes_ = 0;
};
