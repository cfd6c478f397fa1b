#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSCollectionViewItem.h"
#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"

// What a category section asks of the Backgrounds section about its tiles.
class VLVirtualEffectsVBCategoryDelegate {
 public:
  using ItemModel = std::shared_ptr<VLVirtualEffectsItemModelBase>;
  virtual ~VLVirtualEffectsVBCategoryDelegate() = default;
  virtual std::shared_ptr<NSCollectionViewItem> collectionViewItemForVBModel(const ItemModel& model,
                                                                             const NSIndexPath& indexPath,
                                                                             std::int64_t totalCount) = 0;
  virtual std::shared_ptr<NSView> greenScreenFooterForCollectionView(const std::string& kind,
                                                                     const NSIndexPath& indexPath) = 0;
  virtual void collectionViewChangeSelection(bool selected, const ItemModel& model) = 0;
  virtual bool collectionViewShouldChangeSelection(bool select, const ItemModel& model,
                                                   const NSIndexPath& indexPath) = 0;
};
using VLVECollectionVBCategorySectionViewModelDelegate = VLVirtualEffectsVBCategoryDelegate;
using VLSTVirtualEffectsCollectionVBCategorySectionViewModelDelegate = VLVirtualEffectsVBCategoryDelegate;

// Tile sizes of the Backgrounds sections: (minimum, maximum, aspect ratio).
struct VLVEBackgroundTileSize {
  double minWidth, maxWidth, aspectRatio;
  static VLVEBackgroundTileSize forScene(std::int64_t scene) {
    constexpr std::int64_t kSceneHostPage = 3;
    return scene == kSceneHostPage ? VLVEBackgroundTileSize{75, 95, 1.0} : VLVEBackgroundTileSize{90, 120, 1.63};
  }
};
inline constexpr double kVLVEGreenScreenFooterHeight = 40;

// The sizes every Backgrounds section shares: its tiles by scene, and the
// green-screen footer of the section that draws it.
template <class Section>
NSSize VLVEBackgroundTileItemSize(Section& section) {
  auto size = VLVEBackgroundTileSize::forScene(section.scene());
  return section.dynamicItemSize(size.minWidth, size.maxWidth, size.aspectRatio);
}
template <class Section>
NSSize VLVEGreenScreenFooterSize(Section& section, bool shows) {
  return shows ? NSSize{section.contentWidth(), kVLVEGreenScreenFooterHeight} : NSSize{};
}

// One section per background category; the Backgrounds section fills it and
// answers for its tiles.
template <class Base>
class VLVirtualEffectsVBCategorySectionViewModel : public Base {
 public:
  using ItemModel = VLVirtualEffectsVBCategoryDelegate::ItemModel;
  static constexpr double kHeaderHeight = 30;
  static constexpr int kTitleTypograph = 5;
  static constexpr int kLineBreakByTruncatingTail = 4;
  using Base::Base;

  std::shared_ptr<VLVirtualEffectsVBCategoryDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLVirtualEffectsVBCategoryDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::string& category() const { return category_; }
  void setCategory(std::string category) { category_ = std::move(category); }
  const std::string& categoryName() const { return categoryName_; }
  void setCategoryName(std::string name) { categoryName_ = std::move(name); }
  const std::vector<ItemModel>& items() const { return items_; }
  void setItems(std::vector<ItemModel> items) { items_ = std::move(items); }
  bool showsGreenScreenFooter() const { return showsGreenScreenFooter_; }
  void setShowsGreenScreenFooter(bool shows) { showsGreenScreenFooter_ = shows; }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(items_.size()); }
  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    auto model = modelAt(indexPath);
    auto d = delegate();
    if (!model || !d) return std::make_shared<NSCollectionViewItem>();
    return d->collectionViewItemForVBModel(model, indexPath, numberOfItems());
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                           const NSIndexPath& indexPath) override {
    if (kind == NSCollectionElementKindSectionHeader) {
      auto header = VLVESectionTitleHeader(categoryName_, kTitleTypograph);
      header->titleLabel()->setMaximumNumberOfLines(1);
      header->titleLabel()->setLineBreakMode(kLineBreakByTruncatingTail);
      return header;
    }
    if (kind == NSCollectionElementKindSectionFooter && showsGreenScreenFooter_)
      if (auto d = delegate()) return d->greenScreenFooterForCollectionView(kind, indexPath);
    return std::make_shared<NSView>();
  }
  NSSize sizeForItemAtIndexPath(const NSIndexPath& indexPath) override {
    (void)indexPath;
    return VLVEBackgroundTileItemSize(*this);
  }
  NSSize referenceSizeForHeaderInSection(std::int64_t section) override {
    (void)section;
    return {this->contentWidth(), kHeaderHeight};
  }
  NSSize referenceSizeForFooterInSection(std::int64_t section) override {
    (void)section;
    return VLVEGreenScreenFooterSize(*this, showsGreenScreenFooter_);
  }
  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto model = modelAt(indexPath);
    auto d = delegate();
    return model && d && d->collectionViewShouldChangeSelection(select, model, indexPath);
  }
  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    auto model = modelAt(indexPath);
    if (auto d = delegate(); model && d) d->collectionViewChangeSelection(selected, model);
  }

 private:
  ItemModel modelAt(const NSIndexPath& indexPath) const {
    if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(indexPath.item)];
  }

  std::weak_ptr<VLVirtualEffectsVBCategoryDelegate> delegate_;
  std::string category_, categoryName_;
  std::vector<ItemModel> items_;
  bool showsGreenScreenFooter_ = false;
};

class VLVECollectionVBCategorySectionViewModel
    : public VLVirtualEffectsVBCategorySectionViewModel<VLVECollectionViewModel> {
 public:
  using VLVirtualEffectsVBCategorySectionViewModel::VLVirtualEffectsVBCategorySectionViewModel;
};
class VLSTVirtualEffectsCollectionVBCategorySectionViewModel
    : public VLVirtualEffectsVBCategorySectionViewModel<VLSTVirtualEffectsCollectionViewModel> {
 public:
  using VLVirtualEffectsVBCategorySectionViewModel::VLVirtualEffectsVBCategorySectionViewModel;
};
