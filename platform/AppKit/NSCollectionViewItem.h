#pragma once

#include <memory>
#include <string>

#include "AppKit/NSIndexPath.h"
#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

class NSCollectionView;

// One cell of a collection view: its view, made on first read, and where it
// sits. Accessibility value and position are kept as the kit sets them.
class NSCollectionViewItem : public NSObject {
 public:
  std::shared_ptr<NSView> view() {
    if (!view_) view_ = std::make_shared<NSView>();
    return view_;
  }
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  std::shared_ptr<NSCollectionView> collectionView() const { return collectionView_.lock(); }
  const NSIndexPath& indexPath() const { return indexPath_; }
  void setPlace(std::weak_ptr<NSCollectionView> collectionView, NSIndexPath indexPath) {
    collectionView_ = std::move(collectionView);
    indexPath_ = indexPath;
  }
  const std::string& accessibilityValue() const { return accessibilityValue_; }
  void setAccessibilityValue(std::string value) { accessibilityValue_ = std::move(value); }
  const std::string& accessibilityPosition() const { return accessibilityPosition_; }
  void setAccessibilityPosition(std::string position) { accessibilityPosition_ = std::move(position); }

 private:
  std::shared_ptr<NSView> view_;
  std::string identifier_;
  std::weak_ptr<NSCollectionView> collectionView_;
  NSIndexPath indexPath_;
  std::string accessibilityValue_;
  std::string accessibilityPosition_;
};
