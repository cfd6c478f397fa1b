/*
 * Lays out an array of objects as a grid of equal cells and makes an item for a cell once it comes
 * into view. setContent carries items over by object identity and then runs layoutContent, which
 * sizes the view, moves the made items and calls makeContentInRect for the visible part. content_
 * and contentItems_ run parallel, a null item marking a cell not yet made, so both are replaced
 * together. Selection is kept in the made items themselves.
 */
#include <algorithm>
#include <cmath>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSWindow.h"

void NSCollectionView::setContent(std::vector<std::shared_ptr<NSObject>> content) {
  usesContent_ = true;
  // The made items by the object they show, in place order, so each object
  // takes the first one still free in one search.
  struct Made {
    const NSObject* object;
    std::size_t at;
    std::size_t taken;  // of the object's run, counted on its first entry
    bool operator<(const Made& other) const {
      return object < other.object || (object == other.object && at < other.at);
    }
  };
  std::vector<Made> made;
  for (std::size_t i = 0; i < contentItems_.size(); ++i)
    if (contentItems_[i]) made.push_back({contentItems_[i]->representedObject().get(), i, 0});
  std::sort(made.begin(), made.end());
  std::vector<std::shared_ptr<NSCollectionViewItem>> items(content.size());
  for (std::size_t i = 0; i < content.size() && !made.empty(); ++i) {
    const NSObject* object = content[i].get();
    // Searching with place 0 lands on the first entry of the object's run, where taken is counted.
    // Made items for A, B, A sort as A at 0, A at 2, B at 1 (A's address the lower); new content
    // A, A, A takes places 0 and 2, and the third A steps past its run onto B and gets no item
    // here.
    auto run = std::lower_bound(made.begin(), made.end(), Made{object, 0, 0});
    if (run == made.end() || run->object != object) continue;
    auto next = run + static_cast<std::ptrdiff_t>(run->taken);
    if (next == made.end() || next->object != object) continue;
    // The move leaves null behind, which is how the loop below tells kept items from dropped ones.
    items[i] = std::move(contentItems_[next->at]);
    ++run->taken;
  }
  // What is not kept goes, from the last place back, so most are found near
  // the end of the subviews.
  for (auto old = contentItems_.rbegin(); old != contentItems_.rend(); ++old) {
    if (!*old) continue;
    (*old)->view()->removeFromSuperview();
    itemLeft(*old);
  }
  content_ = std::move(content);
  contentItems_ = std::move(items);
  auto self = std::static_pointer_cast<NSCollectionView>(shared_from_this());
  // A kept item may now stand at another index, so its place is written again.
  for (std::size_t i = 0; i < contentItems_.size(); ++i)
    if (contentItems_[i]) contentItems_[i]->setPlace(self, {0, static_cast<std::int64_t>(i)});
  layoutContent();
  tellAppearance();  // the items that went, when no item size lets the new ones show
}

std::shared_ptr<NSCollectionViewItem> NSCollectionView::newItemForRepresentedObject(
    const std::shared_ptr<NSObject>& object) {
  auto item = std::make_shared<NSCollectionViewItem>();
  item->setRepresentedObject(object);
  return item;
}

void NSCollectionView::setMinItemSize(NSSize size) {
  minItemSize_ = size;
  if (usesContent_) layoutContent();
}

void NSCollectionView::setMaxItemSize(NSSize size) {
  maxItemSize_ = size;
  if (usesContent_) layoutContent();
}

void NSCollectionView::setMaxNumberOfColumns(std::uint64_t columns) {
  maxColumns_ = columns;
  if (usesContent_) layoutContent();
}

std::optional<NSCollectionView::ContentGrid> NSCollectionView::contentGrid() const {
  NSSize item = maxItemSize_.width > 0 && maxItemSize_.height > 0 ? maxItemSize_ : minItemSize_;
  // The negated comparisons turn away NaN as well as zero and negative sizes, none of which can
  // divide the width into columns.
  if (!(item.width > 0) || !(item.height > 0)) return std::nullopt;
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  double width = clip ? clip->frame().size.width : frame().size.width;
  // At least one column, even when the view is narrower than an item. Width 500 with items 120
  // wide gives 4 columns and a gap of 5, and place then starts them at 2.5, 127.5, 252.5 and
  // 377.5.
  auto columns = static_cast<std::uint64_t>(std::max(1.0, std::floor(width / item.width)));
  if (maxColumns_ > 0) columns = std::min(columns, maxColumns_);
  double gap = std::max(0.0, (width - static_cast<double>(columns) * item.width) / static_cast<double>(columns));
  return ContentGrid{item, columns, gap, width};
}

NSRect NSCollectionView::ContentGrid::place(std::size_t i) const {
  auto column = static_cast<double>(i % columns), row = static_cast<double>(i / columns);
  return {{gap / 2 + column * (item.width + gap), row * item.height}, item};
}

void NSCollectionView::layoutContent() {
  auto grid = contentGrid();
  // Without a usable item size nothing is laid out, and made items keep the frames they had.
  if (!grid) return;
  // Rounds up: 9 items in 4 columns take (9 + 3) / 4 = 3 rows.
  auto rows = (contentItems_.size() + grid->columns - 1) / grid->columns;
  if (auto clip = std::dynamic_pointer_cast<NSClipView>(superview())) {
    double height = std::max(static_cast<double>(rows) * grid->item.height, clip->frame().size.height);
    if (frame().size != NSSize{grid->width, height}) setFrameSize({grid->width, height});
  }
  // The made items move to their places; then what shows is made.
  for (std::size_t i = 0; i < contentItems_.size(); ++i)
    if (contentItems_[i]) placeContentItem(i, *grid);
  makeContentInRect(visibleRect());
  tellAppearance();
}

void NSCollectionView::makeContentInRect(NSRect rect) {
  auto grid = contentGrid();
  if (!grid || contentItems_.empty() || rect.size.width <= 0 || rect.size.height <= 0) return;
  // Items sit in rows of one height, so only the rows the band crosses are looked at.
  const auto rowHeight = grid->item.height;
  // A band from y 150 to 320 over rows 100 high covers row 1 up to, but not including, row 4; with
  // 4 columns the loop tries places 4 to 15.
  const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(rect.minY() / rowHeight)));
  const auto end = static_cast<std::size_t>(std::max(0.0, std::ceil(rect.maxY() / rowHeight)));
  auto self = std::static_pointer_cast<NSCollectionView>(shared_from_this());
  for (auto i = first * grid->columns; i < std::min(end * grid->columns, contentItems_.size()); ++i) {
    if (contentItems_[i] || !NSIntersectsRect(grid->place(i), rect)) continue;
    // Held by value: newItemForRepresentedObject may replace content_, and the check after it
    // needs the old object to compare with.
    auto object = content_[i];
    auto item = newItemForRepresentedObject(object);
    if (!item) continue;
    if (!item->representedObject()) item->setRepresentedObject(object);
    // The item may have changed the content while it was made.
    if (i >= contentItems_.size() || content_[i] != object || contentItems_[i]) continue;
    item->setPlace(self, {0, static_cast<std::int64_t>(i)});
    contentItems_[i] = item;
    placeContentItem(i, *grid);
  }
  tellAppearance();
}

void NSCollectionView::placeContentItem(std::size_t i, const ContentGrid& grid) {
  const auto& cell = contentItems_[i];
  cell->view()->setFrame(grid.place(i));
  if (cell->view()->superview().get() != this) addSubview(cell->view());
}

std::vector<std::size_t> NSCollectionView::selectionIndexes() const {
  std::vector<std::size_t> selected;
  for (std::size_t i = 0; i < contentItems_.size(); ++i)
    if (contentItems_[i] && contentItems_[i]->isSelected()) selected.push_back(i);
  return selected;
}

void NSCollectionView::setSelectionIndexes(const std::vector<std::size_t>& indexes) {
  auto items = contentItems_;  // an item told may change the content
  auto wanted = [&](std::size_t i) { return std::find(indexes.begin(), indexes.end(), i) != indexes.end(); };
  // Going from {1, 2} to {2, 3}, the first round deselects 1, the second selects 3, and 2 is not
  // touched.
  for (bool selecting : {false, true})
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] && wanted(i) == selecting && items[i]->isSelected() != selecting) items[i]->setSelected(selecting);
}

void NSCollectionView::mouseDown(const NSEvent& event) {
  if (!usesContent_) return NSView::mouseDown(event);
  if (!isSelectable()) return;
  NSPoint point = convertPointFromWindow(event.locationInWindow);
  // The first made item whose frame holds the point wins; a place whose item is not made counts as
  // a click on nothing.
  for (std::size_t i = 0; i < contentItems_.size(); ++i)
    if (contentItems_[i] && contentItems_[i]->view()->frame().contains(point)) return setSelectionIndexes({i});
  setSelectionIndexes({});
}

void NSCollectionView::viewDidMoveToWindow() {
  NSView::viewDidMoveToWindow();
  if (usesContent_ && window()) layoutContent();
  tellAppearance();
}
