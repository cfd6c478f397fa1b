/*
 * Shows studio-effect records as collection tiles, with the base class chosen at compile time from
 * the model's type. Style tiles leave the model and the selection to the effects tile, while a
 * tile over another record holds its model and asks its collection view. The named classes at the
 * end fix these choices; the colour tiles build on VLVirtualEffectsColorSwatchTile.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLSTVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorItemModel.h"
#include "VirtualEffects/View/Studio/VLStudioEffectOpacityView.h"
#include "VirtualEffects/View/Studio/VLVirtualEffectsColorSwatchTile.h"

// Style tiles are effects tiles; a tile over a record that is no item
// model is a plain item.
template <class Model>
inline constexpr bool kVLStudioEffectTileOnBase = std::is_same_v<Model, VLVirtualEffectsItemModelBase>;
template <class Model>
using VLStudioEffectTileItem =
    std::conditional_t<kVLStudioEffectTileOnBase<Model>, VLVirtualEffectsCollectionViewItem, NSCollectionViewItem>;

template <class Model>
class VLStudioEffectTile : public VLStudioEffectTileItem<Model>, public VLStudioEffectTileBase {
 public:
  using Item = VLStudioEffectTileItem<Model>;
  static constexpr bool kOnBase = kVLStudioEffectTileOnBase<Model>;

  const std::shared_ptr<Model>& model() const {
    if constexpr (kOnBase)
      return Item::model();
    else
      return model_;
  }
  void setModel(std::shared_ptr<Model> model) {
    if constexpr (kOnBase)
      Item::setModel(std::move(model));
    else
      model_ = std::move(model);
    // Counts a set even when the model is null or unchanged.
    ++redraws_;
  }
  int redrawCount() const { return redraws_; }
  // A tile with no model ignores the click; otherwise it asks for the opposite of its present
  // state, so a selected tile asks to be deselected.
  void click() override {
    const auto& item = model();
    if (!item) return;
    if constexpr (kOnBase) {
      this->setVLSelectedWithSelectableCheck(!item->isSelected());
    } else {
      auto view = std::dynamic_pointer_cast<VLContentCollectionView>(this->collectionView());
      // The tile does not change its own state here, and outside a VLContentCollectionView the
      // click has no effect.
      if (view) view->requestVLSelect(!item->isSelected(), this->indexPath());
    }
  }
  nlohmann::json describe() const override {
    const auto& item = model();
    // A tile without a model gives JSON null, not an empty object.
    if (!item) return nullptr;
    nlohmann::json out = {{"name", item->name()},
                          {"selected", item->isSelected()},
                          {"disabled", item->showDisable()},
                          {"tip", item->disableTip()},
                          {"downloading", item->showDownload()},
                          {"accessibility", this->accessibilityValue() + " (" + this->accessibilityPosition() + ")"}};
    // Compiled in for models that have a color(); the key is left out when that colour is unset.
    if constexpr (requires { item->color(); }) {
      if (item->color()) out["color"] = item->color()->description();
    }
    return out;
  }

 private:
  // Stays null for style tiles, whose model the base keeps.
  std::shared_ptr<Model> model_;
  int redraws_ = 0;
};

// Eyebrows and moustache styles.
class VLVirtualEffectsCollectionViewStudioEffectItem : public VLStudioEffectTile<VLVirtualEffectsItemModelBase> {};
class VLSTVirtualEffectsCollectionViewStudioEffectItem
    : public VLSTVirtualEffectsTileCopy<VLStudioEffectTile<VLVirtualEffectsItemModelBase>> {};

// Colour swatches.
class VLVECollectionViewColorItem : public VLVirtualEffectsColorSwatchTile {};
class VLSTVirtualEffectsCollectionViewColorItem : public VLVirtualEffectsColorSwatchTile {
 protected:
  // The button's class is the one difference from VLVECollectionViewColorItem.
  std::shared_ptr<VLVirtualEffectsColorButton> makeColorButton() const override {
    return std::make_shared<VLSTVirtualEffectsColorButton>();
  }
};
