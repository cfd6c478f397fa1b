#pragma once

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"

// A collection view's grid layout: rows of items with insets around each section.
class NSCollectionViewFlowLayout : public NSObject {
 public:
  NSEdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(NSEdgeInsets inset) { sectionInset_ = inset; }

 private:
  NSEdgeInsets sectionInset_;
};
