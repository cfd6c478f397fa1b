#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBCategoryDelegate.h"

// Tile sizes of the Backgrounds sections: (minimum, maximum, aspect ratio).
struct VLVEBackgroundTileSize {
  double minWidth, maxWidth, aspectRatio;
  static VLVEBackgroundTileSize forScene(std::int64_t scene) {
    constexpr std::int64_t kSceneHostPage = 3;
    return scene == kSceneHostPage ? VLVEBackgroundTileSize{75, 95, 1.0} : VLVEBackgroundTileSize{90, 120, 1.63};
  }
};
inline constexpr double kVLVEGreenScreenFooterHeight = 40;

// What the first Backgrounds section and its category sections share: tiles
// sized by scene, made and picked through the Backgrounds section (the first
// section answers for itself), and the green-screen footer under the last
// section. Each section gives its items, its header and who answers.
template <class Base>
class VLVirtualEffectsVBSection : public Base {
 public:
  using ItemModel = VLVirtualEffectsVBCategoryDelegate::ItemModel;
  using Base::Base;

  bool showsGreenScreenFooter() const { return showsGreenScreenFooter_; }

  std::shared_ptr<NSCollectionViewItem> itemForRepresentedObjectAtIndexPath(const NSIndexPath& indexPath) override {
    auto model = tileModelAt(indexPath);
    auto d = tilesDelegate();
    if (!model || !d) return std::make_shared<NSCollectionViewItem>();
    return d->collectionViewItemForVBModel(model, indexPath, this->numberOfItems());
  }
  std::shared_ptr<NSView> viewForSupplementaryElementOfKind(const std::string& kind,
                                                            const NSIndexPath& indexPath) override {
    if (kind == NSCollectionElementKindSectionHeader) return sectionHeader();
    if (kind == NSCollectionElementKindSectionFooter && showsGreenScreenFooter_)
      if (auto d = tilesDelegate()) return d->greenScreenFooterForCollectionView(kind, indexPath);
    return std::make_shared<NSView>();
  }
  NSSize sizeForItemAtIndexPath(const NSIndexPath&) override {
    auto size = VLVEBackgroundTileSize::forScene(this->scene());
    return this->dynamicItemSize(size.minWidth, size.maxWidth, size.aspectRatio);
  }
  NSSize referenceSizeForFooterInSection(std::int64_t) override {
    return showsGreenScreenFooter_ ? NSSize{this->contentWidth(), kVLVEGreenScreenFooterHeight} : NSSize{};
  }
  bool shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) override {
    auto model = tileModelAt(indexPath);
    auto d = tilesDelegate();
    return model && d && d->collectionViewShouldChangeSelection(select, model, indexPath);
  }
  void changeVLSelected(bool selected, const NSIndexPath& indexPath) override {
    auto model = tileModelAt(indexPath);
    if (auto d = tilesDelegate(); model && d) d->collectionViewChangeSelection(selected, model);
  }

 protected:
  virtual ItemModel tileModelAt(const NSIndexPath& indexPath) const = 0;
  virtual std::shared_ptr<NSView> sectionHeader() = 0;
  virtual std::shared_ptr<VLVirtualEffectsVBCategoryDelegate> tilesDelegate() = 0;

  bool showsGreenScreenFooter_ = false;
};
