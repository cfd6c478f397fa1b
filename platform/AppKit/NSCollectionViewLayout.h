#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "AppKit/NSIndexPath.h"
#include "Foundation/NSObject.h"

class NSCollectionView;

// Where a layout puts one element: an item (no kind) or a header or footer.
struct NSCollectionViewLayoutAttributes {
  NSIndexPath indexPath;
  std::string representedElementKind;
  NSRect frame;
};

// What a collection view's layout answers. The base class places nothing and
// does not answer for supplementary views, as a layout without headers.
class NSCollectionViewLayout : public NSObject {
 public:
  std::shared_ptr<NSCollectionView> collectionView() const { return collectionView_.lock(); }
  void setCollectionView(std::weak_ptr<NSCollectionView> view) { collectionView_ = std::move(view); }

  // Drops the computed places; the collection view lays out again (headless:
  // at once). Counted.
  void invalidateLayout();
  int invalidationCountForTesting() const { return invalidations_; }

  virtual NSSize collectionViewContentSize() { return {}; }
  virtual std::optional<NSCollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(
      const NSIndexPath& indexPath) {
    (void)indexPath;
    return std::nullopt;
  }
  // Whether the layout implements layoutAttributesForSupplementaryViewOfKind.
  virtual bool respondsToSupplementaryViewAttributes() const { return false; }
  virtual std::optional<NSCollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
      const std::string& kind, const NSIndexPath& indexPath) {
    (void)kind, (void)indexPath;
    return std::nullopt;
  }
  virtual std::vector<NSCollectionViewLayoutAttributes> layoutAttributesForElementsInRect(NSRect rect) {
    (void)rect;
    return {};
  }

  // The collection view reloaded: places are computed again on next use (not counted).
  void setNeedsPrepare() { prepared_ = false; }

 protected:
  // Computes the places when they were dropped.
  void prepareIfNeeded() {
    if (prepared_) return;
    prepared_ = true;
    prepareLayout();
  }
  virtual void prepareLayout() {}

 private:
  std::weak_ptr<NSCollectionView> collectionView_;
  int invalidations_ = 0;
  bool prepared_ = false;
};
