#include "AppKit/NSCollectionView.h"

void NSCollectionView::reloadData() {
  ++reloadCount_;
  auto source = dataSource();
  // Drop the old cells first: a data source may read them while filling.
  for (auto& row : items_)
    for (auto& item : row)
      if (item) item->view()->removeFromSuperview();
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
  layoutItems();
}

void NSCollectionView::layoutItems() {
  NSSize size = layout_ ? layout_->itemSize() : NSSize{50, 50};
  double width = frame().size.width;
  double x = 0, y = 0;
  for (auto& row : items_) {
    for (auto& item : row) {
      if (!item) continue;
      if (x > 0 && x + size.width > width) {
        x = 0;
        y += size.height;
      }
      auto view = item->view();
      view->setFrame({{x, y}, size});
      addSubview(view);
      x += size.width;
    }
    if (x > 0) {
      x = 0;
      y += size.height;
    }
  }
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
