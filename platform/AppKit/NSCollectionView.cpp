/*
 * Fills a scrolling grid from a data source and keeps views only for the places that show. A
 * reload empties the list, takes the counts and hands over to layoutFromLayout, which fits the
 * view and scroll position to the layout and ends in placeWhatShows; scrolling and resizing reach
 * that same pass through prepareContentInRect. Dropped items wait in reusable_ to be dequeued
 * while the data source answers, and are let go when the pass ends. placing_ keeps layout from
 * nesting, and passes_ lets a pass notice that an item's call started another.
 */
#include "AppKit/NSCollectionView.h"

#include <algorithm>
#include <optional>

void NSCollectionView::reloadData() {
  ++reloadCount_;
  // Remembered so the check after tellExits can see that a disappear call started a newer pass,
  // whose counts and items must not be overwritten.
  const auto pass = ++passes_;
  auto source = dataSource();
  // Drop the old cells first: a data source may read them while filling.
  // Last placed first, so each is found at the end of the subviews.
  for (auto it = supplementary_.rbegin(); it != supplementary_.rend(); ++it)
    if (it->second->superview().get() == this) it->second->removeFromSuperview();
  reusable_.clear();
  for (auto row = items_.rbegin(); row != items_.rend(); ++row)
    for (auto item = row->rbegin(); item != row->rend(); ++item)
      if (*item) {
        (*item)->view()->removeFromSuperview();
        itemLeft(*item);
        reusable_[(*item)->identifier()].push_back(*item);
      }
  items_.clear();
  supplementary_.clear();
  counts_.clear();
  // The old items hear that they left before any is taken again.
  if (!placing_) tellExits();
  if (passes_ != pass) return tellAppearance();  // one of them reloaded the list
  if (!source) {
    reusable_.clear();
    return tellAppearance();
  }
  // Counts are gathered aside and stored in one step, so until then the list reports no sections,
  // even to the data source being asked.
  std::vector<std::int64_t> counts;
  auto sections = source->numberOfSectionsInCollectionView(*this);
  // A negative count becomes 0; cast to size_t for the resize below, it would be an enormous size.
  for (std::int64_t section = 0; section < sections; ++section)
    counts.push_back(std::max<std::int64_t>(0, source->collectionViewNumberOfItemsInSection(*this, section)));
  counts_ = std::move(counts);
  items_.resize(counts_.size());
  for (std::size_t s = 0; s < counts_.size(); ++s) items_[s].resize(static_cast<std::size_t>(counts_[s]));
  layoutFromLayout();
  // What the reload did not take again goes.
  reusable_.clear();
  tellAppearance();
}

void NSCollectionView::reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths) {
  auto source = dataSource();
  for (const auto& at : indexPaths) {
    reloadedItems_.push_back(at);
    auto old = itemAtIndexPath(at);
    if (!source || !old) continue;  // one not made is asked for when it shows
    old->view()->removeFromSuperview();
    itemLeft(old);
    auto item = source->collectionViewItemForRepresentedObjectAtIndexPath(*this, at);
    // The slot is written only if it still holds the old item, since the data source may have
    // reloaded or shrunk the list while making the new one. A match also proves the path is in
    // range, which the direct indexing after it needs.
    if (itemAtIndexPath(at) == old)
      items_[static_cast<std::size_t>(at.section)][static_cast<std::size_t>(at.item)] = std::move(item);
  }
  layoutFromLayout();
}

namespace {
// A count rather than a flag, so a request made inside another leaves the outer one marked when it
// ends; each thread has its own.
thread_local int accessibilityRequests = 0;
}  // namespace

bool NSCollectionView::scrollsSideways() const {
  auto flow = flowLayout();
  return flow && flow->scrollDirection() == NSCollectionViewScrollDirectionHorizontal;
}

std::shared_ptr<NSCollectionViewItem> NSCollectionView::dequeueReusableItem(const std::string& identifier) {
  auto it = reusable_.find(identifier);
  if (it == reusable_.end() || it->second.empty()) return nullptr;
  // The last dropped first: the first item of the old list comes back first.
  auto item = std::move(it->second.back());
  it->second.pop_back();
  ++reusedItems_;
  return item;
}

bool NSAccessibilityRequestInProgress() { return accessibilityRequests > 0; }

void NSCollectionView::setCollectionViewLayout(std::shared_ptr<NSCollectionViewLayout> layout) {
  layout_ = std::move(layout);
  if (layout_) layout_->setCollectionView(std::static_pointer_cast<NSCollectionView>(shared_from_this()));
}

void NSCollectionView::layoutFromLayout() {
  if (placing_) return;
  if (!layout_) setCollectionViewLayout(std::make_shared<NSCollectionViewFlowLayout>());
  placing_ = true;  // a height change below may ask for another layout
  layout_->setNeedsPrepare();
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  if (clip && scrollsSideways()) {
    // As high as the visible area first: the layout fills columns to the height.
    if (frame().size.height != clip->frame().size.height) setFrameSize({frame().size.width, clip->frame().size.height});
    double width = std::max(layout_->collectionViewContentSize().width, clip->frame().size.width);
    if (width != frame().size.width) setFrameSize({width, frame().size.height});
  } else if (clip) {
    // As wide as the visible area first: the layout fills rows to the width.
    if (frame().size.width != clip->frame().size.width) setFrameSize({clip->frame().size.width, frame().size.height});
    // Content 900 high in a clip view 600 high makes the view 900 high; content 200 high makes it
    // 600, so the visible area stays filled.
    double height = std::max(layout_->collectionViewContentSize().height, clip->frame().size.height);
    if (height != frame().size.height) setFrameSize({frame().size.width, height});
  }
  if (clip) {
    // As the platform's clip view does when its document shrinks: kept within its ends.
    NSPoint at = clip->bounds().origin;
    // The farthest origin that still keeps the clip view inside the document: a view 900 high in a
    // clip 600 high ends at 300, so an origin of 450 left from a longer list is pulled back to
    // 300.
    NSPoint end{std::max(0.0, frame().size.width - clip->bounds().size.width),
                std::max(0.0, frame().size.height - clip->bounds().size.height)};
    // placing_ is still set, so a prepareContentInRect set off by this scroll returns before
    // placing anything; the call at the end does that once.
    if (at.x > end.x || at.y > end.y) clip->scrollToPoint({std::min(at.x, end.x), std::min(at.y, end.y)});
  }
  placeWhatShows(std::nullopt);
}

void NSCollectionView::placeWhatShows(std::optional<NSRect> rect) {
  auto area = [&] { return rect ? *rect : visibleRect(); };
  const auto pass = ++passes_;
  dropWhatLeft(area());
  // Cleared around the calls so that a reload or scroll made from one of them runs instead of
  // being turned away at the placing_ check.
  placing_ = false;
  // Told before the pass takes any of them again, so each hears it left as
  // what it was.
  tellExits();
  if (passes_ == pass) {  // else an item's call laid the list out anew
    // Set again because makeWhatShows calls the data source, and a layout asked for from there
    // must not nest in this pass.
    placing_ = true;
    makeWhatShows(area());
    placing_ = false;
  }
  tellAppearance();
}

void NSCollectionView::dropWhatLeft(NSRect visible) {
  for (std::size_t s = 0; s < items_.size(); ++s)
    for (std::size_t i = 0; i < items_[s].size(); ++i) {
      auto& item = items_[s][i];
      if (!item) continue;
      auto place =
          layout_->layoutAttributesForItemAtIndexPath({static_cast<std::int64_t>(s), static_cast<std::int64_t>(i)});
      if (place && NSIntersectsRect(place->frame, visible)) continue;
      item->view()->removeFromSuperview();
      // Noted before the move below: afterwards item is null, and itemLeft ignores null.
      itemLeft(item);
      reusable_[item->identifier()].push_back(std::move(item));
      item = nullptr;
    }
  // Headers and footers are kept one per kind and section, so their path uses item 0. Dropped ones
  // are not queued; the data source is asked again when they return to view.
  for (auto it = supplementary_.begin(); it != supplementary_.end();) {
    auto place = layout_->layoutAttributesForSupplementaryViewOfKind(it->first.first, {it->first.second, 0});
    if (place && NSIntersectsRect(place->frame, visible)) {
      ++it;
      continue;
    }
    if (it->second->superview().get() == this) it->second->removeFromSuperview();
    it = supplementary_.erase(it);
  }
}

void NSCollectionView::makeWhatShows(NSRect visible) {
  auto source = dataSource();
  // Without a data source or a visible area nothing new is made, but items still held are placed
  // below.
  if (source && visible.size.width > 0 && visible.size.height > 0) {
    for (const auto& a : layout_->layoutAttributesForElementsInRect(visible)) {
      const auto s = static_cast<std::size_t>(a.indexPath.section);
      const auto i = static_cast<std::size_t>(a.indexPath.item);
      if (a.representedElementKind.empty()) {
        if (itemAtIndexPath(a.indexPath)) continue;
        auto item = source->collectionViewItemForRepresentedObjectAtIndexPath(*this, a.indexPath);
        // The data source may have reloaded meanwhile.
        if (s < items_.size() && i < items_[s].size() && !items_[s][i]) items_[s][i] = std::move(item);
      } else if (!supplementary_.count({a.representedElementKind, a.indexPath.section})) {
        // A null answer is not stored, so the next pass that shows this place asks again.
        if (auto view =
                source->collectionViewViewForSupplementaryElementOfKind(*this, a.representedElementKind, a.indexPath))
          supplementary_[{a.representedElementKind, a.indexPath.section}] = std::move(view);
      }
    }
  }
  // Items made earlier are placed again along with the new ones, because the layout may have moved
  // them since.
  for (std::size_t s = 0; s < items_.size(); ++s) {
    for (std::size_t i = 0; i < items_[s].size(); ++i) {
      const auto& item = items_[s][i];
      if (!item) continue;
      auto place =
          layout_->layoutAttributesForItemAtIndexPath({static_cast<std::int64_t>(s), static_cast<std::int64_t>(i)});
      auto view = item->view();
      if (place) view->setFrame(place->frame);
      if (view->superview().get() != this) addSubview(view);
    }
  }
  for (const auto& [key, view] : supplementary_) {
    auto place = layout_->layoutAttributesForSupplementaryViewOfKind(key.first, {key.second, 0});
    if (!place) continue;
    view->setFrame(place->frame);
    if (view->superview().get() != this) addSubview(view);
  }
  // Only what this pass did not take again is dropped, so the queue stays
  // as small as what shows.
  reusable_.clear();
}

void NSCollectionView::prepareContentInRect(NSRect rect) {
  NSView::prepareContentInRect(rect);
  if (usesContent_) return makeContentInRect(rect);
  // Inside a running pass this does nothing, as that pass places what shows itself; before the
  // first layout there are no places to ask for.
  if (placing_ || !layout_) return;
  placing_ = true;
  placeWhatShows(rect);
}

void NSCollectionView::resizeSubviewsWithOldSize(NSSize oldSize) {
  NSView::resizeSubviewsWithOldSize(oldSize);
  if (!usesContent_) prepareContentInRect(visibleRect());
}

void NSCollectionView::scrollToItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths,
                                                 NSCollectionViewScrollPosition position) {
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  if (!clip || !layout_) return;
  std::optional<NSRect> target;
  for (const auto& at : indexPaths)
    if (auto place = layout_->layoutAttributesForItemAtIndexPath(at)) {
      NSRect r = place->frame;
      if (target) {
        double x0 = std::min(r.minX(), target->minX()), y0 = std::min(r.minY(), target->minY());
        double x1 = std::max(r.maxX(), target->maxX()), y1 = std::max(r.maxY(), target->maxY());
        r = {{x0, y0}, {x1 - x0, y1 - y0}};
      }
      target = r;
    }
  if (!target) return;
  // The places in the clip view's coordinates.
  NSRect r = *target;
  r.origin.x += frame().origin.x;
  r.origin.y += frame().origin.y;
  NSRect shown = clip->bounds();
  // As little movement as shows the places whole, the start first when they do not fit.
  auto nearest = [](double start, double length, double from, double extent) {
    // With 100 to 400 shown (from 100, extent 300), an item of length 60 at 50 gives 50, one at
    // 380 gives 380 + 60 - 300 = 140, and one at 200 leaves 100 as it is.
    if (length > extent || start < from) return start;
    if (start + length > from + extent) return start + length - extent;
    return from;
  };
  NSPoint to = shown.origin;
  // Top wins when both vertical flags are set, and with neither the axis keeps its position. A
  // horizontal edge is a top or bottom one, so that flag moves y, and the vertical one x.
  if (position & NSCollectionViewScrollPositionTop)
    to.y = r.minY();
  else if (position & NSCollectionViewScrollPositionNearestHorizontalEdge)
    to.y = nearest(r.minY(), r.size.height, shown.minY(), shown.size.height);
  if (position & NSCollectionViewScrollPositionLeft)
    to.x = r.minX();
  else if (position & NSCollectionViewScrollPositionNearestVerticalEdge)
    to.x = nearest(r.minX(), r.size.width, shown.minX(), shown.size.width);
  if (auto scroll = std::dynamic_pointer_cast<NSScrollView>(clip->superview()))
    scroll->scrollClipViewToPoint(clip, to);
  else
    clip->scrollToPoint(to);
  // Made even when the clip view did not move (it tells its document only of a movement).
  prepareContentInRect(visibleRect());
}

void NSCollectionView::resizeWithOldSuperviewSize(NSSize oldSize) {
  // In a clip view the cross axis follows the clip view exactly, while the scrolling axis keeps
  // the larger of its own length and the clip view's, so the document fills the visible area and
  // its content is not cut short.
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  if (!clip)
    NSView::resizeWithOldSuperviewSize(oldSize);
  else if (scrollsSideways())
    setFrameSize({std::max(frame().size.width, clip->frame().size.width), clip->frame().size.height});
  else
    setFrameSize({clip->frame().size.width, std::max(frame().size.height, clip->frame().size.height)});
  if (usesContent_) layoutContent();
}

std::vector<std::shared_ptr<NSCollectionViewItem>> NSCollectionView::visibleItems() const {
  std::vector<std::shared_ptr<NSCollectionViewItem>> shown;
  if (!layout_) return shown;
  NSRect visible = visibleRect();
  for (const auto& row : items_)
    for (const auto& item : row)
      if (item && NSIntersectsRect(item->view()->frame(), visible)) shown.push_back(item);
  return shown;
}

std::shared_ptr<NSView> NSCollectionView::accessibilitySupplementaryView(const std::string& kind,
                                                                         const NSIndexPath& indexPath) {
  auto source = dataSource();
  if (!source) return nullptr;
  // Marked around the call so NSAccessibilityRequestInProgress answers true inside the data
  // source. The view goes to the caller alone and is not stored in supplementary_.
  ++accessibilityRequests;
  auto view = source->collectionViewViewForSupplementaryElementOfKind(*this, kind, indexPath);
  --accessibilityRequests;
  return view;
}

std::shared_ptr<NSCollectionViewItem> NSCollectionView::itemAtIndexPath(const NSIndexPath& indexPath) const {
  if (indexPath.section < 0 || indexPath.section >= static_cast<std::int64_t>(items_.size())) return nullptr;
  const auto& row = items_[static_cast<std::size_t>(indexPath.section)];
  if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(indexPath.item)];
}

std::int64_t NSCollectionView::numberOfItemsInSection(std::int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return counts_[static_cast<std::size_t>(section)];
}

std::shared_ptr<NSView> NSCollectionView::supplementaryView(const std::string& kind, std::int64_t section) const {
  // Looked up with find, as the index operator would add an empty entry and cannot be used on a
  // const map.
  auto it = supplementary_.find({kind, section});
  return it == supplementary_.end() ? nullptr : it->second;
}
