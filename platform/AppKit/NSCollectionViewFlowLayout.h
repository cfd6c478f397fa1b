#pragma once

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

// A collection view's grid layout: rows of items with insets around each section.
class NSCollectionViewFlowLayout : public NSObject {
 public:
  NSEdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(NSEdgeInsets inset) { sectionInset_ = inset; }
  NSSize itemSize() const { return itemSize_; }
  void setItemSize(NSSize size) { itemSize_ = size; }

 private:
  NSEdgeInsets sectionInset_;
  NSSize itemSize_{50, 50};
};
