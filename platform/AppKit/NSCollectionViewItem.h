#pragma once

#include <memory>
#include <string>

#include "AppKit/NSIndexPath.h"
#include "AppKit/NSView.h"
#include "Foundation/NSObject.h"

class NSCollectionView;

// The kinds of supplementary view a flow layout asks for.
inline constexpr const char* NSCollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline constexpr const char* NSCollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

// One cell of a collection view: a controller of its view, and where it
// sits. Accessibility value and position are kept as the kit sets them.
class NSCollectionViewItem : public NSObject {
 public:
  NSCollectionViewItem() : view_(std::make_shared<NSView>()) {}
  const std::shared_ptr<NSView>& view() const { return view_; }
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

  // The array-content form: the object the item shows and whether the
  // collection view's selection holds it.
  const std::shared_ptr<NSObject>& representedObject() const { return representedObject_; }
  void setRepresentedObject(std::shared_ptr<NSObject> object) { representedObject_ = std::move(object); }
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }

  // The collection view makes these calls, in either form: the appear calls
  // once the item's view is in the list while the list is in a shown window,
  // the disappear calls once it has left (scrolled out, reloaded away, or the
  // list left its window or the window was hidden). Each entry and each exit
  // is told once.
  virtual void viewWillAppear() {}
  virtual void viewDidAppear() {}
  virtual void viewWillDisappear() {}
  virtual void viewDidDisappear() {}
  // From viewWillAppear to viewWillDisappear.
  bool hasAppeared() const { return appeared_; }

 protected:
  // For a loadView of its own: the item's view, made by the subclass.
  void setView(std::shared_ptr<NSView> view) { view_ = std::move(view); }

 private:
  friend class NSCollectionView;  // keeps the appear state
  std::shared_ptr<NSView> view_;
  std::string identifier_;
  std::weak_ptr<NSCollectionView> collectionView_;
  NSIndexPath indexPath_;
  std::string accessibilityValue_;
  std::string accessibilityPosition_;
  std::shared_ptr<NSObject> representedObject_;
  bool selected_ = false;
  bool appeared_ = false;
  // Times the view left its list: an entry that ends before its
  // viewWillAppear returns gets no viewDidAppear.
  unsigned exits_ = 0;
};
