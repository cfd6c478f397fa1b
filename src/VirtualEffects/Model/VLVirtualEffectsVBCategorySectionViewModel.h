/*
 * Presents one background category as a section with a title and tiles. Its owner fills in the
 * category, the name and the items through setters; the protected overrides then hand the
 * VLVirtualEffectsVBSection base the tile at an index, the header and the delegate. The tile
 * models are held here, but questions about them go to the delegate.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VirtualEffects/Model/VLVirtualEffectsCollectionViewModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsSectionHeader.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBSection.h"

// One section per background category; the Backgrounds section fills it and
// answers for its tiles.
template <class Base>
class VLVirtualEffectsVBCategorySectionViewModel : public VLVirtualEffectsVBSection<Base> {
 public:
  using ItemModel = VLVirtualEffectsVBCategoryDelegate::ItemModel;
  static constexpr double kHeaderHeight = 30;
  static constexpr int kTitleTypograph = 5;
  static constexpr int kLineBreakByTruncatingTail = 4;
  using VLVirtualEffectsVBSection<Base>::VLVirtualEffectsVBSection;

  // Null before a delegate is set and after it has been destroyed. Otherwise the returned pointer
  // keeps it alive while the caller uses it.
  std::shared_ptr<VLVirtualEffectsVBCategoryDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<VLVirtualEffectsVBCategoryDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::string& category() const { return category_; }
  void setCategory(std::string category) { category_ = std::move(category); }
  const std::string& categoryName() const { return categoryName_; }
  void setCategoryName(std::string name) { categoryName_ = std::move(name); }
  const std::vector<ItemModel>& items() const { return items_; }
  // Replaces the whole list; the setter itself reloads nothing.
  void setItems(std::vector<ItemModel> items) { items_ = std::move(items); }
  // The this-> is required: the field sits in a base that depends on the template parameter, where
  // a bare name is not looked up.
  void setShowsGreenScreenFooter(bool shows) { this->showsGreenScreenFooter_ = shows; }

  std::int64_t numberOfItems() override { return static_cast<std::int64_t>(items_.size()); }
  NSSize referenceSizeForHeaderInSection(std::int64_t) override { return {this->contentWidth(), kHeaderHeight}; }

 protected:
  ItemModel tileModelAt(const NSIndexPath& indexPath) const override {
    // The size is cast to signed so that a negative item compares correctly. With 5 items, item 4
    // gives the last model, while 5 and -1 give null.
    if (indexPath.item < 0 || indexPath.item >= static_cast<std::int64_t>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(indexPath.item)];
  }
  std::shared_ptr<NSView> sectionHeader() override {
    // Typograph 5 replaces the header helper's default of 3.
    auto header = VLVESectionTitleHeader(categoryName_, kTitleTypograph);
    // One line with tail truncation keeps a long category name inside the fixed header height of
    // 30.
    header->titleLabel()->setMaximumNumberOfLines(1);
    header->titleLabel()->setLineBreakMode(kLineBreakByTruncatingTail);
    return header;
  }
  std::shared_ptr<VLVirtualEffectsVBCategoryDelegate> tilesDelegate() override { return delegate(); }

 private:
  // Weak, so a category section does not keep the section that answers for it alive.
  std::weak_ptr<VLVirtualEffectsVBCategoryDelegate> delegate_;
  std::string category_, categoryName_;
  std::vector<ItemModel> items_;
};

// Made once, in the packs' .cpp.
extern template class VLVirtualEffectsVBSection<VLVECollectionViewModel>;
extern template class VLVirtualEffectsVBSection<VLSTVirtualEffectsCollectionViewModel>;
extern template class VLVirtualEffectsVBCategorySectionViewModel<VLVECollectionViewModel>;
extern template class VLVirtualEffectsVBCategorySectionViewModel<VLSTVirtualEffectsCollectionViewModel>;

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
