#pragma once

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "AppKit/NSCollectionView.h"
#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSProgressIndicator.h"
#include "Avatar/Editor/VLMouseEventDelegate.h"
#include "Foundation/VLThreadCheck.h"
#include "Merlin/VLLogger.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLHexColor.h"
#include "Starling/VLUtil.h"

// One cell of the avatar editor's grid: the record's picture in a rounded
// container inside a root view that draws the hover and selection ring, a
// spinner while the record's data downloads. It tells the grid (its
// delegate) as it is selected and deselected. Main thread only.
template <class Copy>
class VLHumanAvatarCollectionViewItemBase : public NSCollectionViewItem, public VLMouseEventDelegate {
 public:
  using Self = typename Copy::CollectionViewItem;
  using Model = typename Copy::ElementModel;
  using ItemView = typename Copy::ItemView;
  using Container = typename Copy::ImageContainerView;
  using Delegate = typename Copy::CollectionViewItemDelegate;
  static constexpr double kContainerInset = 6;
  static constexpr double kContainerRadius = 12;
  static constexpr unsigned kContainerAutoresizing = 18;
  static constexpr unsigned kSpinnerAutoresizing = 45;

  static std::shared_ptr<Self> initWithRepresentedObject(const std::shared_ptr<Model>& model) {
    auto item = std::make_shared<Self>();
    item->setRepresentedObject(model);
    item->setupUI();
    return item;
  }

  std::shared_ptr<Model> model() const { return std::dynamic_pointer_cast<Model>(representedObject()); }
  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  bool hovered() const { return hovered_; }
  const std::shared_ptr<Container>& imageContainerView() const { return container_; }
  const std::shared_ptr<NSProgressIndicator>& progressIndicator() const { return spinner_; }

  void setupUI() {
    VL_CHECK_MAIN_THREAD();
    auto root = std::make_shared<ItemView>();
    setView(root);
    root->setDelegate(weakSelf(this));
    root->setWantsLayer(true);
    container_ = Container::make();
    container_->setCornerRadius(kContainerRadius);
    container_->setAutoresizingMask(kContainerAutoresizing);
    container_->setDelegate(weakSelf(this));
    root->addSubview(container_);
    spinner_ = std::make_shared<NSProgressIndicator>();
    spinner_->setStyle(NSProgressIndicatorStyle::Spinning);
    spinner_->setControlSize(NSControlSizeSmall);
    spinner_->setAutoresizingMask(kSpinnerAutoresizing);
    spinner_->setDisplayedWhenStopped(false);
    spinner_->setIndeterminate(true);
    spinner_->sizeToFit();
    container_->addSubview(spinner_);
    layoutUI();
  }
  void layoutUI() {
    const auto& root = view();
    vl_makeConstraints(container_, [&](VLConstraintMaker& make) {
      make.top().equalTo(root).offset(kContainerInset);
      make.left().equalTo(root).offset(kContainerInset);
      make.bottom().equalTo(root).offset(-kContainerInset);
      make.right().equalTo(root).offset(-kContainerInset);
      make.centerX().equalTo(root);
      make.centerY().equalTo(root);
    });
    // The picture is centred in the root view: its centre is the root's.
    // The spinner keeps the size it fits.
    NSSize fitted = spinner_->frame().size;
    vl_makeConstraints(spinner_, [&](VLConstraintMaker& make) {
      make.centerX().equalTo(container_);
      make.centerY().equalTo(container_);
      make.width().equalTo(fitted.width);
      make.height().equalTo(fitted.height);
    });
  }

  void viewWillAppear() override {
    NSCollectionViewItem::viewWillAppear();
    updateViewState();
  }
  // Read as it comes on screen: a selection moving while shown does not change it.
  void viewDidAppear() override {
    NSCollectionViewItem::viewDidAppear();
    auto record = model();
    long position = 0, count = 0;
    if (auto grid = collectionView()) {
      const auto& content = grid->content();
      count = static_cast<long>(content.size());
      auto at = std::find(content.begin(), content.end(), representedObject());
      if (at != content.end()) position = static_cast<long>(at - content.begin()) + 1;
    }
    char place[64];
    std::snprintf(place, sizeof place, ", %ld of %ld", position, count);
    std::string description = (record ? record->name() : std::string()) + place;
    if (record && record->isSelected()) description += ", " + localizedString("LN_Accessibility_Selected_165265");
    view()->setAccessibilityLabel(description);
    setSelected(record && record->isSelected());
  }

  void updateViewState() {
    auto record = model();
    if (!record) return;
    if (record->isDownloading()) {
      makeIndicatorLoadingStart(true);
      container_->setShowDownload(true);
    } else {
      makeIndicatorLoadingStart(false);
      container_->setImage(record->icon());
      container_->setToolTip(record->name());
      container_->setShowError(!record->isvalid());
      container_->setShowDownload(false);
    }
    updateBorder();
    container_->setNeedsDisplay(true);
  }
  void makeIndicatorLoadingStart(bool start) {
    if (start)
      spinner_->startAnimation();
    else
      spinner_->stopAnimation();
  }

  // Selecting a selected cell reports a deselection first; either way a
  // selected cell counts as hovered and a deselected one does not.
  void setSelected(bool selected) override {
    auto d = delegate();
    if ((!selected || isSelected()) && d && d->respondsToViewItemWillDeselect()) d->viewItemWillDeselect(self());
    NSCollectionViewItem::setSelected(selected);
    d = delegate();
    if (isSelected() && d && d->respondsToViewItemDidSelect()) d->viewItemDidSelect(self());
    setHovered(isSelected());
  }
  void setHovered(bool hovered) {
    bool changed = hovered != hovered_;
    hovered_ = hovered;
    if (changed) container_->setNeedsDisplay(true);
    updateBorder();
  }
  void updateBorder() {
    auto root = std::dynamic_pointer_cast<ItemView>(view());
    if (!root) {
      VLLogger::getLogger()->infoLog("-[" + className() + " updateBorder] nib error");
      return;
    }
    auto record = model();
    bool recordSelected = record && record->isSelected();
    if (!isSelected() && !hovered_ && !recordSelected)
      root->setBorderColor(std::nullopt);
    else if (!isSelected() && !recordSelected)
      root->setBorderColor(VLHexColorWithAlpha(0xE4E4ED, 0xFFFFFF, 1.0, 0.09));
    else
      root->setBorderColor(VLHexColor(0x0E72EB, 0x4F9AF7));
  }

  // A click on the picture selects through the grid's single selection, so
  // the cell selected before is deselected first; clicking the selected cell
  // reports its deselection and selection again.
  bool respondsToSenderMouseDown() const override { return true; }
  void senderMouseDown(NSView&, const NSEvent&) override {
    bool wasSelected = isSelected();
    if (auto grid = collectionView()) {
      const auto& items = grid->contentItems();
      auto at = std::find_if(items.begin(), items.end(), [this](const auto& item) { return item.get() == this; });
      if (at != items.end()) grid->setSelectionIndexes({static_cast<std::size_t>(at - items.begin())});
    }
    if (wasSelected || !isSelected()) setSelected(true);
  }
  bool respondsToSenderMouseHover() const override { return true; }
  void senderMouseHover(NSView&, bool entered) override { setHovered(entered); }

  // A root view of another class, as a wrong nib would give.
  void replaceViewForTesting(std::shared_ptr<NSView> view) { setView(std::move(view)); }

 private:
  Self& self() { return static_cast<Self&>(*this); }

  std::weak_ptr<Delegate> delegate_;
  bool hovered_ = false;
  std::shared_ptr<Container> container_;
  std::shared_ptr<NSProgressIndicator> spinner_;
};
