#include "AppKit/NSCollectionViewFlowLayout.h"

#include <algorithm>

#include "AppKit/NSCollectionView.h"

void NSCollectionViewLayout::invalidateLayout() {
  ++invalidations_;
  prepared_ = false;
  if (auto view = collectionView()) view->layoutFromLayout();
}

namespace {
bool intersects(NSRect a, NSRect b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
}  // namespace

void NSCollectionViewFlowLayout::prepareLayout() {
  items_.clear();
  supplementary_.clear();
  contentSize_ = {};
  auto view = collectionView();
  if (!view) return;
  auto delegate = view->flowDelegate();
  const double width = view->frame().size.width;
  const double left = sectionInset_.left, right = width - sectionInset_.right;
  double y = 0;
  auto place = [&](const char* kind, std::int64_t section, std::optional<NSSize> asked, NSSize fallback) {
    NSSize size = asked.value_or(fallback);
    if (size.height <= 0) return;
    supplementary_[{kind, section}] = {{0, y}, {width, size.height}};
    y += size.height;
  };
  for (std::int64_t section = 0; section < view->numberOfSections(); ++section) {
    place(NSCollectionElementKindSectionHeader, section,
          delegate ? delegate->collectionViewLayoutReferenceSizeForHeaderInSection(*view, *this, section) : std::nullopt,
          headerSize_);
    y += sectionInset_.top;
    auto& rects = items_.emplace_back();
    double x = left, rowHeight = 0;
    const auto count = view->numberOfItemsInSection(section);
    for (std::int64_t item = 0; item < count; ++item) {
      std::optional<NSSize> asked;
      if (delegate) asked = delegate->collectionViewLayoutSizeForItemAtIndexPath(*view, *this, {section, item});
      NSSize size = asked.value_or(itemSize_);
      if (x > left && x + size.width > right) {
        y += rowHeight + lineSpacing_;
        x = left;
        rowHeight = 0;
      }
      rects.push_back({{x, y}, size});
      x += size.width + interitemSpacing_;
      rowHeight = std::max(rowHeight, size.height);
    }
    y += rowHeight + sectionInset_.bottom;
    place(NSCollectionElementKindSectionFooter, section,
          delegate ? delegate->collectionViewLayoutReferenceSizeForFooterInSection(*view, *this, section) : std::nullopt,
          footerSize_);
  }
  contentSize_ = {width, y};
}

NSSize NSCollectionViewFlowLayout::collectionViewContentSize() {
  prepareIfNeeded();
  return contentSize_;
}

std::optional<NSCollectionViewLayoutAttributes> NSCollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& indexPath) {
  prepareIfNeeded();
  if (indexPath.section < 0 || indexPath.section >= static_cast<std::int64_t>(items_.size())) return std::nullopt;
  const auto& rects = items_[static_cast<std::size_t>(indexPath.section)];
  if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(rects.size())) return std::nullopt;
  return NSCollectionViewLayoutAttributes{indexPath, {}, rects[static_cast<std::size_t>(indexPath.item)]};
}

std::optional<NSCollectionViewLayoutAttributes> NSCollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const NSIndexPath& indexPath) {
  prepareIfNeeded();
  auto it = supplementary_.find({kind, indexPath.section});
  if (it == supplementary_.end()) return std::nullopt;
  return NSCollectionViewLayoutAttributes{indexPath, kind, it->second};
}

std::vector<NSCollectionViewLayoutAttributes> NSCollectionViewFlowLayout::layoutAttributesForElementsInRect(
    NSRect rect) {
  prepareIfNeeded();
  std::vector<NSCollectionViewLayoutAttributes> found;
  for (std::size_t s = 0; s < items_.size(); ++s) {
    auto section = static_cast<std::int64_t>(s);
    if (auto h = supplementary_.find({NSCollectionElementKindSectionHeader, section});
        h != supplementary_.end() && intersects(h->second, rect))
      found.push_back({{section, 0}, NSCollectionElementKindSectionHeader, h->second});
    for (std::size_t i = 0; i < items_[s].size(); ++i)
      if (intersects(items_[s][i], rect)) found.push_back({{section, static_cast<std::int64_t>(i)}, {}, items_[s][i]});
    if (auto f = supplementary_.find({NSCollectionElementKindSectionFooter, section});
        f != supplementary_.end() && intersects(f->second, rect))
      found.push_back({{section, 0}, NSCollectionElementKindSectionFooter, f->second});
  }
  return found;
}
