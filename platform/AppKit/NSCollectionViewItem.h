#pragma once

#include <memory>

#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

// The kinds of supplementary view a flow layout asks for.
inline constexpr const char* NSCollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline constexpr const char* NSCollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

// One cell of a collection view: a controller of its view.
class NSCollectionViewItem : public NSObject {
 public:
  NSCollectionViewItem() : view_(std::make_shared<NSView>()) {}
  const std::shared_ptr<NSView>& view() const { return view_; }

 private:
  std::shared_ptr<NSView> view_;
};
