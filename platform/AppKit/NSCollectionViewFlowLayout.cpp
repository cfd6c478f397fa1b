/*
 * Computes the frames of a collection view's items, headers and footers in one pass, then answers
 * queries from the stored result. Each public query first calls prepareIfNeeded, which runs
 * prepareLayout only after the places were dropped. That pass fills sections_ and contentSize_,
 * going down the view itself or handing over to prepareHorizontalLayout. The property setters
 * change only their own field, so a new value shows in the frames after invalidateLayout or
 * setNeedsPrepare.
 */
#include "AppKit/NSCollectionViewFlowLayout.h"

#include <algorithm>

#include "AppKit/NSCollectionView.h"

void NSCollectionViewLayout::invalidateLayout() {
  ++invalidations_;
  // Cleared before the view is told, so a query made during layoutFromLayout computes the places
  // afresh instead of reading the old ones.
  prepared_ = false;
  if (auto view = collectionView()) view->layoutFromLayout();
}

namespace {
// Strict comparisons: rects that merely share an edge do not intersect, so a row ending at y 100
// is left out of a rect starting there.
bool intersects(NSRect a, NSRect b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}
}  // namespace

void NSCollectionViewFlowLayout::prepareLayout() {
  // Emptied before the early return, so a layout whose view is gone answers with no places.
  sections_.clear();
  contentSize_ = {};
  auto view = collectionView();
  if (!view) return;
  if (scrollDirection_ == NSCollectionViewScrollDirectionHorizontal) return prepareHorizontalLayout(*view);
  auto delegate = view->flowDelegate();
  const double width = view->frame().size.width;
  const double left = sectionInset_.left, right = width - sectionInset_.right;
  double y = 0;
  // Puts a header or footer at the running y across the full width; the asked width is ignored. A
  // height of zero or less leaves the place empty and y unmoved.
  auto place = [&](std::optional<NSRect>& at, std::optional<NSSize> asked, NSSize fallback) {
    NSSize size = asked.value_or(fallback);
    if (size.height <= 0) return;
    at = NSRect{{0, y}, {width, size.height}};
    y += size.height;
  };
  const auto sections = view->numberOfSections();
  sections_.resize(static_cast<std::size_t>(std::max<std::int64_t>(sections, 0)));
  for (std::int64_t section = 0; section < sections; ++section) {
    auto& places = sections_[static_cast<std::size_t>(section)];
    place(
        places.header,
        delegate ? delegate->collectionViewLayoutReferenceSizeForHeaderInSection(*view, *this, section) : std::nullopt,
        headerSize_);
    y += sectionInset_.top;
    auto& rects = places.items;
    double x = left, rowHeight = 0;
    const auto count = view->numberOfItemsInSection(section);
    rects.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    for (std::int64_t item = 0; item < count; ++item) {
      std::optional<NSSize> asked;
      if (delegate) asked = delegate->collectionViewLayoutSizeForItemAtIndexPath(*view, *this, {section, item});
      NSSize size = asked.value_or(itemSize_);
      // An item ending exactly at the right edge still fits. With width 170, no insets, items 50
      // wide and spacing 10, items start at 0, 60 and 120; the fourth would end at 230 and wraps.
      // The x > left test keeps an item wider than the row on its own row instead of leaving an
      // empty one above it.
      if (x > left && x + size.width > right) {
        y += rowHeight + lineSpacing_;
        x = left;
        rowHeight = 0;
      }
      rects.push_back({{x, y}, size});
      x += size.width + interitemSpacing_;
      rowHeight = std::max(rowHeight, size.height);
    }
    // The last row gets no line spacing after it, and a section without items still takes both its
    // insets.
    y += rowHeight + sectionInset_.bottom;
    place(
        places.footer,
        delegate ? delegate->collectionViewLayoutReferenceSizeForFooterInSection(*view, *this, section) : std::nullopt,
        footerSize_);
  }
  contentSize_ = {width, y};
}

// The vertical pass with the axes swapped: y fills a column, and x moves on by the column's widest
// item. Line spacing now separates columns and interitem spacing the items within one. Relies on
// prepareLayout having emptied sections_, so headers and footers stay unset.
void NSCollectionViewFlowLayout::prepareHorizontalLayout(NSCollectionView& view) {
  auto delegate = view.flowDelegate();
  const double height = view.frame().size.height;
  const double top = sectionInset_.top, bottom = height - sectionInset_.bottom;
  double x = 0;
  const auto sections = view.numberOfSections();
  sections_.resize(static_cast<std::size_t>(std::max<std::int64_t>(sections, 0)));
  for (std::int64_t section = 0; section < sections; ++section) {
    auto& rects = sections_[static_cast<std::size_t>(section)].items;
    x += sectionInset_.left;
    double y = top, columnWidth = 0;
    const auto count = view.numberOfItemsInSection(section);
    rects.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    for (std::int64_t item = 0; item < count; ++item) {
      std::optional<NSSize> asked;
      if (delegate) asked = delegate->collectionViewLayoutSizeForItemAtIndexPath(view, *this, {section, item});
      NSSize size = asked.value_or(itemSize_);
      // With height 120, no insets or spacing and items 50 square, the third would end at 150, so
      // it opens a column at x 50.
      if (y > top && y + size.height > bottom) {
        x += columnWidth + lineSpacing_;
        y = top;
        columnWidth = 0;
      }
      rects.push_back({{x, y}, size});
      y += size.height + interitemSpacing_;
      columnWidth = std::max(columnWidth, size.width);
    }
    x += columnWidth + sectionInset_.right;
  }
  contentSize_ = {x, height};
}

// Null means an unknown section or kind; a pointer to an empty optional means the section has no
// such place. The pointer leads into sections_, so it must not be kept across a new prepare.
const std::optional<NSRect>* NSCollectionViewFlowLayout::supplementaryPlace(const std::string& kind,
                                                                            std::int64_t section) const {
  if (section < 0 || section >= static_cast<std::int64_t>(sections_.size())) return nullptr;
  const auto& places = sections_[static_cast<std::size_t>(section)];
  if (kind == NSCollectionElementKindSectionHeader) return &places.header;
  if (kind == NSCollectionElementKindSectionFooter) return &places.footer;
  return nullptr;
}

NSSize NSCollectionViewFlowLayout::collectionViewContentSize() {
  prepareIfNeeded();
  return contentSize_;
}

std::optional<NSCollectionViewLayoutAttributes> NSCollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const NSIndexPath& indexPath) {
  prepareIfNeeded();
  if (indexPath.section < 0 || indexPath.section >= static_cast<std::int64_t>(sections_.size())) return std::nullopt;
  const auto& rects = sections_[static_cast<std::size_t>(indexPath.section)].items;
  if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(rects.size())) return std::nullopt;
  return NSCollectionViewLayoutAttributes{indexPath, {}, rects[static_cast<std::size_t>(indexPath.item)]};
}

std::optional<NSCollectionViewLayoutAttributes> NSCollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const NSIndexPath& indexPath) {
  prepareIfNeeded();
  const auto* at = supplementaryPlace(kind, indexPath.section);
  if (!at || !*at) return std::nullopt;
  return NSCollectionViewLayoutAttributes{indexPath, kind, **at};
}

std::vector<NSCollectionViewLayoutAttributes> NSCollectionViewFlowLayout::layoutAttributesForElementsInRect(
    NSRect rect) {
  prepareIfNeeded();
  std::vector<NSCollectionViewLayoutAttributes> found;
  // Tests each rect in turn, so results come in section order: header, items, footer.
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    auto section = static_cast<std::int64_t>(s);
    const auto& places = sections_[s];
    if (places.header && intersects(*places.header, rect))
      found.push_back({{section, 0}, NSCollectionElementKindSectionHeader, *places.header});
    for (std::size_t i = 0; i < places.items.size(); ++i)
      if (intersects(places.items[i], rect))
        found.push_back({{section, static_cast<std::int64_t>(i)}, {}, places.items[i]});
    if (places.footer && intersects(*places.footer, rect))
      found.push_back({{section, 0}, NSCollectionElementKindSectionFooter, *places.footer});
  }
  return found;
}
