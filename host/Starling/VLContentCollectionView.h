#pragma once

#include <memory>
#include <optional>

#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSCollectionView.h"
#include "AppKit/NSColor.h"
#include "AppKit/NSIndexPath.h"

class VLContentCollectionView;

// The kit's selection delegate of a content collection view: asked before an
// item is selected (NO refuses), told after.
class VLContentCollectionViewDelegate : public NSCollectionViewDelegateFlowLayout {
 public:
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
  std::shared_ptr<VLContentCollectionViewDelegate> vlDelegate() const { return vlDelegate_.lock(); }
  // The kit's delegate is also the one the flow layout asks for sizes.
  void setVlDelegate(std::weak_ptr<VLContentCollectionViewDelegate> delegate) {
    setFlowDelegate(delegate);
    vlDelegate_ = std::move(delegate);
  }
  const std::optional<NSColor>& vlBackgroundColor() const { return background_; }
  void setVlBackgroundColor(NSColor color) { background_ = std::move(color); }
  // A tile asks to be selected or deselected: the delegate may refuse, and
  // is told when it does not.
  void requestVLSelect(bool select, const NSIndexPath& indexPath) {
    auto delegate = vlDelegate();
    if (!delegate || !delegate->collectionViewShouldChangeVLSelect(*this, select, indexPath)) return;
    delegate->collectionViewChangeVLSelected(*this, select, indexPath);
  }
  // The appearance the view draws in: the application's, else the light one.
  std::shared_ptr<NSAppearance> drawingAppearance() const {
    auto appearance = NSApplication::shared().appearance();
    return appearance ? appearance : NSAppearance::appearanceNamed(NSAppearanceNameAqua);
  }

 private:
  std::weak_ptr<VLContentCollectionViewDelegate> vlDelegate_;
  std::optional<NSColor> background_;
};
