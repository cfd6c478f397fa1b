#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSCollectionViewFlowLayout.h"
#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSIndexPath.h"
#include "AppKit/NSView.h"

class NSCollectionView;

// What a collection view asks to fill itself.
class NSCollectionViewDataSource {
 public:
  virtual ~NSCollectionViewDataSource() = default;
  virtual std::int64_t numberOfSectionsInCollectionView(NSCollectionView& view) {
    (void)view;
    return 1;
  }
  virtual std::int64_t collectionViewNumberOfItemsInSection(NSCollectionView& view, std::int64_t section) = 0;
  virtual std::shared_ptr<NSCollectionViewItem> collectionViewItemForRepresentedObjectAtIndexPath(
      NSCollectionView& view, const NSIndexPath& indexPath) = 0;
  virtual std::shared_ptr<NSView> collectionViewViewForSupplementaryElementOfKind(NSCollectionView& view,
                                                                                  const std::string& kind,
                                                                                  const NSIndexPath& indexPath) {
    (void)view, (void)kind, (void)indexPath;
    return nullptr;
  }
};

// A grid of items. Headless: every item is on screen, so a reload asks the
// data source for each item and each section's header and footer, and keeps
// them until the next reload. Item views are laid out in rows of the
// layout's item size, each section on new rows.
class NSCollectionView : public NSView {
 public:
  using NSView::NSView;
  std::shared_ptr<NSCollectionViewFlowLayout> collectionViewLayout() const { return layout_; }
  void setCollectionViewLayout(std::shared_ptr<NSCollectionViewFlowLayout> layout) { layout_ = std::move(layout); }
  std::shared_ptr<NSCollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(std::weak_ptr<NSCollectionViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
  virtual void reloadData();
  int reloadCountForTesting() const { return reloadCount_; }

  // A new item of the class, placed at the path; made anew each time.
  template <class Item>
  std::shared_ptr<Item> makeItemWithIdentifier(const std::string& identifier, const NSIndexPath& indexPath) {
    auto item = std::make_shared<Item>();
    item->setIdentifier(identifier);
    item->setPlace(std::static_pointer_cast<NSCollectionView>(shared_from_this()), indexPath);
    return item;
  }
  template <class View>
  std::shared_ptr<View> makeSupplementaryViewOfKind(const std::string& kind, const std::string& identifier) {
    (void)kind;
    auto view = std::make_shared<View>();
    view->setIdentifier(identifier);
    return view;
  }
  // The item shown at the path; nil when none.
  std::shared_ptr<NSCollectionViewItem> itemAtIndexPath(const NSIndexPath& indexPath) const;
  std::int64_t numberOfSections() const { return static_cast<std::int64_t>(items_.size()); }
  std::int64_t numberOfItemsInSection(std::int64_t section) const;
  // The header or footer shown for a section; nil when none.
  std::shared_ptr<NSView> supplementaryView(const std::string& kind, std::int64_t section) const;

 private:
  std::shared_ptr<NSCollectionViewFlowLayout> layout_;
  std::weak_ptr<NSCollectionViewDataSource> dataSource_;
  int reloadCount_ = 0;
  std::vector<std::vector<std::shared_ptr<NSCollectionViewItem>>> items_;
  std::map<std::pair<std::string, std::int64_t>, std::shared_ptr<NSView>> supplementary_;
  void layoutItems();
};
