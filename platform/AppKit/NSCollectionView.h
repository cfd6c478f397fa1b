#pragma once

#include <memory>

#include "AppKit/NSCollectionViewFlowLayout.h"
#include "AppKit/NSView.h"

// A grid of items. Headless: it keeps its layout and counts reloads.
class NSCollectionView : public NSView {
 public:
  using NSView::NSView;
  std::shared_ptr<NSCollectionViewFlowLayout> collectionViewLayout() const { return layout_; }
  void setCollectionViewLayout(std::shared_ptr<NSCollectionViewFlowLayout> layout) { layout_ = std::move(layout); }
  virtual void reloadData() { ++reloadCount_; }
  int reloadCountForTesting() const { return reloadCount_; }

 private:
  std::shared_ptr<NSCollectionViewFlowLayout> layout_;
  int reloadCount_ = 0;
};
