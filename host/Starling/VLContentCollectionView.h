#pragma once

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSIndexPath.h"

class VLContentCollectionView;

// The kit's selection delegate of a content collection view: asked before an
// item is selected (NO refuses), told after.
class VLContentCollectionViewDelegate {
 public:
  virtual ~VLContentCollectionViewDelegate() = default;
  virtual bool collectionViewShouldChangeVLSelect(VLContentCollectionView& view, bool select,
                                                  const NSIndexPath& indexPath) {
    (void)view, (void)select, (void)indexPath;
    return true;
  }
  virtual void collectionViewChangeVLSelected(VLContentCollectionView& view, bool selected,
                                              const NSIndexPath& indexPath) {
    (void)view, (void)selected, (void)indexPath;
  }
};

// The kit's collection view of tiles.
class VLContentCollectionView : public NSCollectionView {
 public:
  using NSCollectionView::NSCollectionView;
};
