#include "AppKit/NSCollectionView.h"

#include <algorithm>

void NSCollectionView::reloadData() {
  ++reloadCount_;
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
        reusable_[(*item)->identifier()].push_back(*item);
      }
  items_.clear();
  supplementary_.clear();
  if (!source) return;
  std::vector<std::vector<std::shared_ptr<NSCollectionViewItem>>> items;
  std::map<std::pair<std::string, std::int64_t>, std::shared_ptr<NSView>> supplementary;
  auto sections = source->numberOfSectionsInCollectionView(*this);
  for (std::int64_t section = 0; section < sections; ++section) {
    auto& row = items.emplace_back();
    auto count = source->collectionViewNumberOfItemsInSection(*this, section);
    for (std::int64_t i = 0; i < count; ++i)
      row.push_back(source->collectionViewItemForRepresentedObjectAtIndexPath(*this, {section, i}));
    for (const char* kind : {NSCollectionElementKindSectionHeader, NSCollectionElementKindSectionFooter})
      if (auto view = source->collectionViewViewForSupplementaryElementOfKind(*this, kind, {section, 0}))
        supplementary[{kind, section}] = std::move(view);
  }
  items_ = std::move(items);
  supplementary_ = std::move(supplementary);
  // What the reload did not take again goes.
  reusable_.clear();
  layoutFromLayout();
}

void NSCollectionView::reloadItemsAtIndexPaths(const std::vector<NSIndexPath>& indexPaths) {
  auto source = dataSource();
  for (const auto& at : indexPaths) {
    reloadedItems_.push_back(at);
    if (!source || at.section < 0 || at.item < 0 || at.section >= numberOfSections() ||
        at.item >= numberOfItemsInSection(at.section))
      continue;
    auto& slot = items_[static_cast<std::size_t>(at.section)][static_cast<std::size_t>(at.item)];
    if (slot) slot->view()->removeFromSuperview();
    slot = source->collectionViewItemForRepresentedObjectAtIndexPath(*this, at);
  }
  layoutFromLayout();
}

namespace {
thread_local int accessibilityRequests = 0;

bool meets(NSRect a, NSRect b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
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
    double height = std::max(layout_->collectionViewContentSize().height, clip->frame().size.height);
    if (height != frame().size.height) setFrameSize({frame().size.width, height});
  }
  for (std::size_t s = 0; s < items_.size(); ++s) {
    for (std::size_t i = 0; i < items_[s].size(); ++i) {
      const auto& item = items_[s][i];
      if (!item) continue;
      auto place = layout_->layoutAttributesForItemAtIndexPath({static_cast<std::int64_t>(s), static_cast<std::int64_t>(i)});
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
  placing_ = false;
}

void NSCollectionView::resizeWithOldSuperviewSize(NSSize oldSize) {
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  if (!clip) NSView::resizeWithOldSuperviewSize(oldSize);
  else if (scrollsSideways()) setFrameSize({std::max(frame().size.width, clip->frame().size.width), clip->frame().size.height});
  else setFrameSize({clip->frame().size.width, std::max(frame().size.height, clip->frame().size.height)});
  if (usesContent_) layoutContent();
}

std::vector<std::shared_ptr<NSCollectionViewItem>> NSCollectionView::visibleItems() const {
  std::vector<std::shared_ptr<NSCollectionViewItem>> shown;
  if (!layout_) return shown;
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  NSRect visible = clip ? clip->bounds() : bounds();
  for (const auto& a : layout_->layoutAttributesForElementsInRect(visible)) {
    if (!a.representedElementKind.empty()) continue;
    if (auto item = itemAtIndexPath(a.indexPath); item && meets(a.frame, visible)) shown.push_back(item);
  }
  return shown;
}

std::shared_ptr<NSView> NSCollectionView::accessibilitySupplementaryView(const std::string& kind,
                                                                         const NSIndexPath& indexPath) {
  auto source = dataSource();
  if (!source) return nullptr;
  ++accessibilityRequests;
  auto view = source->collectionViewViewForSupplementaryElementOfKind(*this, kind, indexPath);
  --accessibilityRequests;
  return view;
}

std::shared_ptr<NSCollectionViewItem> NSCollectionView::itemAtIndexPath(const NSIndexPath& indexPath) const {
  if (indexPath.section < 0 || indexPath.section >= numberOfSections()) return nullptr;
  const auto& row = items_[static_cast<std::size_t>(indexPath.section)];
  if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(indexPath.item)];
}

std::int64_t NSCollectionView::numberOfItemsInSection(std::int64_t section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return static_cast<std::int64_t>(items_[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<NSView> NSCollectionView::supplementaryView(const std::string& kind, std::int64_t section) const {
  auto it = supplementary_.find({kind, section});
  return it == supplementary_.end() ? nullptr : it->second;
}
