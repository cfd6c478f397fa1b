#pragma once

#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSCollectionViewLayout.h"
#include "AppKit/NSGeometry.h"

class NSCollectionViewFlowLayout;

// Sizes a flow layout asks its collection view's delegate for; none answered
// takes the layout's own.
class NSCollectionViewDelegateFlowLayout {
 public:
  virtual ~NSCollectionViewDelegateFlowLayout() = default;
  virtual std::optional<NSSize> collectionViewLayoutSizeForItemAtIndexPath(NSCollectionView& view,
                                                                           NSCollectionViewFlowLayout& layout,
                                                                           const NSIndexPath& indexPath) {
    (void)view, (void)layout, (void)indexPath;
    return std::nullopt;
  }
  virtual std::optional<NSSize> collectionViewLayoutReferenceSizeForHeaderInSection(NSCollectionView& view,
                                                                                    NSCollectionViewFlowLayout& layout,
                                                                                    std::int64_t section) {
    (void)view, (void)layout, (void)section;
    return std::nullopt;
  }
  virtual std::optional<NSSize> collectionViewLayoutReferenceSizeForFooterInSection(NSCollectionView& view,
                                                                                    NSCollectionViewFlowLayout& layout,
                                                                                    std::int64_t section) {
    (void)view, (void)layout, (void)section;
    return std::nullopt;
  }
};

enum NSCollectionViewScrollDirection : long {
  NSCollectionViewScrollDirectionVertical = 0,
  NSCollectionViewScrollDirectionHorizontal = 1,
};

// A collection view's grid layout: the sections stacked, each its header,
// then rows of items filled left to right within the section insets, then
// its footer. A header or footer of zero height has no place. Scrolling
// sideways, the sections go left to right instead, each in columns filled
// top to bottom within the view's height, without headers or footers.
class NSCollectionViewFlowLayout : public NSCollectionViewLayout {
 public:
  NSCollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
  void setScrollDirection(NSCollectionViewScrollDirection direction) { scrollDirection_ = direction; }
  NSEdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(NSEdgeInsets inset) { sectionInset_ = inset; }
  NSSize itemSize() const { return itemSize_; }
  void setItemSize(NSSize size) { itemSize_ = size; }
  double minimumLineSpacing() const { return lineSpacing_; }
  void setMinimumLineSpacing(double spacing) { lineSpacing_ = spacing; }
  double minimumInteritemSpacing() const { return interitemSpacing_; }
  void setMinimumInteritemSpacing(double spacing) { interitemSpacing_ = spacing; }
  NSSize headerReferenceSize() const { return headerSize_; }
  void setHeaderReferenceSize(NSSize size) { headerSize_ = size; }
  NSSize footerReferenceSize() const { return footerSize_; }
  void setFooterReferenceSize(NSSize size) { footerSize_ = size; }

  NSSize collectionViewContentSize() override;
  std::optional<NSCollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
      const NSIndexPath& indexPath) override;
  bool respondsToSupplementaryViewAttributes() const override { return true; }
  std::optional<NSCollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
      const std::string& kind, const NSIndexPath& indexPath) override;
  std::vector<NSCollectionViewLayoutAttributes> layoutAttributesForElementsInRect(NSRect rect) override;

 protected:
  void prepareLayout() override;

 private:
  NSEdgeInsets sectionInset_;
  NSSize itemSize_{50, 50};
  double lineSpacing_ = 0;  // the stand-in starts without spacing
  double interitemSpacing_ = 0;
  NSSize headerSize_;
  NSSize footerSize_;
  // Computed: each section's items, header and footer (none: no place).
  struct SectionPlaces {
    std::vector<NSRect> items;
    std::optional<NSRect> header, footer;
  };
  const std::optional<NSRect>* supplementaryPlace(const std::string& kind, std::int64_t section) const;
  void prepareHorizontalLayout(NSCollectionView& view);
  NSCollectionViewScrollDirection scrollDirection_ = NSCollectionViewScrollDirectionVertical;
  std::vector<SectionPlaces> sections_;
  NSSize contentSize_;
};
