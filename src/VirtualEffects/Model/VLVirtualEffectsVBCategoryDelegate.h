/*
 * A stateless interface that the category section holds by weak pointer. Its methods are pure, so
 * an implementer must answer for the tile, the footer and both halves of a selection change.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"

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
  // Returns nothing, so it reports a change and cannot refuse one. No index path comes with it:
  // the model alone says which tile changed.
  virtual void collectionViewChangeSelection(bool selected, const ItemModel& model) = 0;
  // The refusing half: select tells whether the tile would be selected or deselected.
  virtual bool collectionViewShouldChangeSelection(bool select, const ItemModel& model,
                                                   const NSIndexPath& indexPath) = 0;
};
using VLVECollectionVBCategorySectionViewModelDelegate = VLVirtualEffectsVBCategoryDelegate;
using VLSTVirtualEffectsCollectionVBCategorySectionViewModelDelegate = VLVirtualEffectsVBCategoryDelegate;
