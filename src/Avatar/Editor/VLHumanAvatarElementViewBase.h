/*
 * The view is built in one step by initWithIconSize, which puts the collection view inside a
 * scroll view that fills it. reloadData then pulls records from the delegate, copies them into the
 * collection view and sets the cell size and column count. updateItemWithData and updateAllItems
 * refresh cells already there without asking the delegate again. In the other direction, cells
 * call the viewItem overrides, which forward to the weakly held delegate.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AppKit/NSApplication.h"
#include "AppKit/NSColor.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLNestedScrollView.h"
#include "Starling/VLUtil.h"

// The avatar editor's grid of items: the records its delegate hands it, one
// cell each, sized by the kind of tab (the first record decides). It keeps no
// selection: the cells report theirs and it passes each on with the record.
// Main thread only.
template <class Copy>
class VLHumanAvatarElementViewBase : public VLBaseView, public Copy::CollectionViewItemDelegate {
 public:
  using Self = typename Copy::ElementView;
  using Model = typename Copy::ElementModel;
  using Item = typename Copy::CollectionViewItem;
  using CollectionView = typename Copy::CollectionView;
  using Delegate = typename Copy::ElementViewDelegate;
  static constexpr std::uint64_t kColumns = 8;
  static constexpr int kAgeCategory = 20;
  static constexpr NSSize kAgeItemSize{120, 120};
  static constexpr std::uint64_t kAgeColumns = 4;
  static constexpr int kBodyCategory = 21;
  static constexpr NSSize kBodyItemSize{160, 160};
  static constexpr std::uint64_t kBodyColumns = 3;

  // Building has to go through here: setupUI calls shared_from_this, which needs an owning
  // shared_ptr and so cannot run in a constructor. The icon size is stored first because setupUI
  // reads it.
  static std::shared_ptr<Self> initWithIconSize(NSSize iconSize) {
    auto view = std::make_shared<Self>();
    view->iconSize_ = iconSize;
    view->setupUI();
    return view;
  }

  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  NSSize iconSize() const { return iconSize_; }
  const std::vector<std::shared_ptr<Model>>& elementDataAry() const { return elementDataAry_; }

  // Created on first use and added as a subview in the same step, so whoever calls this first also
  // puts it in the view tree.
  const std::shared_ptr<VLNestedScrollView>& scrollView() {
    if (!scrollView_) {
      scrollView_ = std::make_shared<VLNestedScrollView>();
      scrollView_->setHasVerticalScroller(true);
      scrollView_->setAutohidesScrollers(true);
      scrollView_->setVerticalScrollerControlSize(NSControlSizeMini);
      scrollView_->setAutomaticallyAdjustsContentInsets(false);
      scrollView_->setContentInsets({0, 0, 0, 0});
      scrollView_->setBackgroundColor(NSColor::clearColor());
      scrollView_->setDrawsBackground(false);
      scrollView_->setFocusRingExteriorKAS(true);
      addSubview(scrollView_);
    }
    return scrollView_;
  }
  const std::shared_ptr<CollectionView>& collectionView() {
    if (!collectionView_) {
      collectionView_ = std::make_shared<CollectionView>();
      collectionView_->setSelectable(true);
      collectionView_->setBackgroundColors({NSColor::clearColor()});
      // Keyboard access is read once, when the grid is created; a later change of the setting does
      // not alter this ring.
      collectionView_->setFocusRingType(NSApplication::shared().isFullKeyboardAccessEnabled() ? NSFocusRingTypeExterior
                                                                                              : NSFocusRingTypeDefault);
    }
    return collectionView_;
  }

  void reloadData() {
    VL_CHECK_MAIN_THREAD();
    auto d = delegate();
    // With no delegate the grid keeps its old records. A delegate that returns an empty list, by
    // contrast, clears it.
    if (!d || !d->respondsToDatasInElementView()) return;
    elementDataAry_ = d->datasInElementView(self());
    const auto& grid = collectionView();
    // The pointers are upcast, not the records copied, so the content holds the same objects as
    // elementDataAry_. The lookups by address below depend on that.
    grid->setContent(std::vector<std::shared_ptr<NSObject>>(elementDataAry_.begin(), elementDataAry_.end()));
    auto first = elementDataAry_.empty() ? nullptr : elementDataAry_.front();
    NSSize size = iconSize_;
    std::uint64_t columns = kColumns;
    // For example, a first record that is an effect of category 20 gives 120 by 120 cells in at
    // most 4 columns; an element, a colour or an empty list gives iconSize_ and 8.
    if (first && first->isEffectItem() && first->effectCategory() == kAgeCategory) {
      size = kAgeItemSize;
      columns = kAgeColumns;
    } else if (first && first->isEffectItem() && first->effectCategory() == kBodyCategory) {
      size = kBodyItemSize;
      columns = kBodyColumns;
    }
    // Equal minimum and maximum keep the cells from stretching with the width of the view.
    grid->setMinItemSize(size);
    grid->setMaxItemSize(size);
    grid->setMaxNumberOfColumns(columns);
    setupAccInfo(first ? first->typeTitle() : std::string());
  }
  // The cell of the record (the same object) is brought in line with it.
  void updateItemWithData(const std::shared_ptr<Model>& data) {
    VL_CHECK_MAIN_THREAD();
    const auto& grid = collectionView();
    const auto& content = grid->content();
    // The match is by address, so a record from an earlier load finds nothing even if its values
    // are equal. The position found in the content is also the position of the cell in
    // contentItems.
    auto at = std::find(content.begin(), content.end(), std::static_pointer_cast<NSObject>(data));
    if (!data || at == content.end()) return;
    auto item = std::dynamic_pointer_cast<Item>(grid->contentItems()[static_cast<std::size_t>(at - content.begin())]);
    if (item) item->updateViewState();
  }
  // updateItemWithData for every record in turn, each record's place in the
  // content (its first, as a search finds it) looked up in one sorted list.
  void updateAllItems() {
    VL_CHECK_MAIN_THREAD();
    // A copy, so the loop stays valid even if refreshing a cell leads to elementDataAry_ being
    // replaced.
    auto records = elementDataAry_;
    const auto& grid = collectionView();
    const auto& content = grid->content();
    std::vector<std::pair<const NSObject*, std::size_t>> places;
    places.reserve(content.size());
    for (std::size_t i = 0; i < content.size(); ++i) places.emplace_back(content[i].get(), i);
    // Pairs sort by address, then by position. A record standing at 2 and 5 gives (p, 2) and (p,
    // 5), and the search below for (p, 0) lands on (p, 2), its first place.
    std::sort(places.begin(), places.end());
    for (const auto& record : records) {
      const NSObject* object = record.get();
      auto at = std::lower_bound(places.begin(), places.end(), std::make_pair(object, std::size_t{0}));
      // lower_bound returns the next larger pair when the record is absent, hence the address
      // check. The size check passes over a record that has no cell yet.
      if (!record || at == places.end() || at->first != object || at->second >= grid->contentItems().size()) continue;
      if (auto item = std::dynamic_pointer_cast<Item>(grid->contentItems()[at->second])) item->updateViewState();
    }
  }
  void setupAccInfo(const std::string& title) {
    collectionView()->setAccessibilityLabel(title + " " + localizedString("LN_WB_List_356934"));
  }

  bool respondsToViewItemWillDeselect() const override { return true; }
  // The locked delegate is held until the call returns. The event is dropped if the delegate is
  // gone, the cell has no record or the delegate does not ask for it.
  void viewItemWillDeselect(Item& item) override {
    auto d = delegate();
    auto data = item.model();
    if (d && data && d->respondsToElementViewWillDeselectData()) d->elementViewWillDeselectData(self(), *data);
  }
  bool respondsToViewItemDidSelect() const override { return true; }
  void viewItemDidSelect(Item& item) override {
    auto d = delegate();
    auto data = item.model();
    if (d && data && d->respondsToElementViewDidSelectData()) d->elementViewDidSelectData(self(), *data);
  }
  bool respondsToViewItemShouldSelect() const override { return true; }
  // When nobody can answer, the pick is allowed.
  bool viewItemShouldSelect(Item& item) override {
    auto d = delegate();
    auto data = item.model();
    if (d && data && d->respondsToElementViewShouldSelectData()) return d->elementViewShouldSelectData(self(), *data);
    return true;
  }

 private:
  // Valid because Self is the class derived from this instance of the template.
  Self& self() { return static_cast<Self&>(*this); }
  void setupUI() {
    const auto& grid = collectionView();
    grid->setElementView(std::static_pointer_cast<Self>(shared_from_this()));
    grid->setMinItemSize(iconSize_);
    grid->setMaxItemSize(iconSize_);
    // These sizes hold until the first reloadData chooses by record.
    grid->setMaxNumberOfColumns(kColumns);
    // scrollView() adds the scroll view to this view, which has to happen before constraints can
    // tie the two together.
    const auto& scroll = scrollView();
    auto self = std::static_pointer_cast<NSView>(shared_from_this());
    vl_makeConstraints(scroll, [&](VLConstraintMaker& make) {
      make.top().equalTo(self);
      make.left().equalTo(self);
      make.bottom().equalTo(self);
      make.right().equalTo(self);
      make.width().equalTo(self);
    });
    scroll->setDocumentView(grid);
  }

  // Weak, so the grid does not keep its delegate alive.
  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<VLNestedScrollView> scrollView_;
  std::shared_ptr<CollectionView> collectionView_;
  std::vector<std::shared_ptr<Model>> elementDataAry_;
  NSSize iconSize_;
};
