#include <algorithm>
#include <cmath>

#include "AppKit/NSCollectionView.h"

void NSCollectionView::setContent(std::vector<std::shared_ptr<NSObject>> content) {
  usesContent_ = true;
  std::vector<std::shared_ptr<NSCollectionViewItem>> items;
  items.reserve(content.size());
  for (const auto& object : content) {
    auto kept = std::find_if(contentItems_.begin(), contentItems_.end(),
                             [&](const auto& item) { return item && item->representedObject() == object; });
    if (kept != contentItems_.end()) {
      items.push_back(std::move(*kept));
      continue;
    }
    auto item = newItemForRepresentedObject(object);
    if (item && !item->representedObject()) item->setRepresentedObject(object);
    items.push_back(std::move(item));
  }
  for (const auto& old : contentItems_) {
    if (!old) continue;
    old->view()->removeFromSuperview();
    itemLeft(old);
  }
  content_ = std::move(content);
  contentItems_ = std::move(items);
  auto self = std::static_pointer_cast<NSCollectionView>(shared_from_this());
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

void NSCollectionView::layoutContent() {
  NSSize item = maxItemSize_.width > 0 && maxItemSize_.height > 0 ? maxItemSize_ : minItemSize_;
  if (!(item.width > 0) || !(item.height > 0)) return;
  auto clip = std::dynamic_pointer_cast<NSClipView>(superview());
  double width = clip ? clip->frame().size.width : frame().size.width;
  auto columns = static_cast<std::uint64_t>(std::max(1.0, std::floor(width / item.width)));
  if (maxColumns_ > 0) columns = std::min(columns, maxColumns_);
  double gap = std::max(0.0, (width - static_cast<double>(columns) * item.width) / static_cast<double>(columns));
  auto rows = (contentItems_.size() + columns - 1) / columns;
  if (clip) {
    double height = std::max(static_cast<double>(rows) * item.height, clip->frame().size.height);
    if (frame().size != NSSize{width, height}) setFrameSize({width, height});
  }
  for (std::size_t i = 0; i < contentItems_.size(); ++i) {
    const auto& cell = contentItems_[i];
    if (!cell) continue;
    auto column = static_cast<double>(i % columns), row = static_cast<double>(i / columns);
    cell->view()->setFrame({{gap / 2 + column * (item.width + gap), row * item.height}, item});
    if (cell->view()->superview().get() != this) addSubview(cell->view());
  }
  tellAppearance();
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
  for (bool selecting : {false, true})
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] && wanted(i) == selecting && items[i]->isSelected() != selecting) items[i]->setSelected(selecting);
}

void NSCollectionView::mouseDown(const NSEvent& event) {
  if (!usesContent_) return NSView::mouseDown(event);
  if (!isSelectable()) return;
  NSPoint point = convertPointFromWindow(event.locationInWindow);
  for (std::size_t i = 0; i < contentItems_.size(); ++i)
    if (contentItems_[i] && contentItems_[i]->view()->frame().contains(point)) return setSelectionIndexes({i});
  setSelectionIndexes({});
}

void NSCollectionView::viewDidMoveToWindow() {
  NSView::viewDidMoveToWindow();
  if (usesContent_ && window()) layoutContent();
  tellAppearance();
}
