#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSSlider.h"
#include "Starling/VLContentCollectionView.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorItemModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsItemModelBase.h"

// A tile of the studio-effects rows. A click asks the collection view's
// selection delegate for the opposite of the model's selection.
class VLStudioEffectTileBase : public NSCollectionViewItem {
 public:
  virtual void click() = 0;
  // What the tile shows, for the developer hook.
  virtual nlohmann::json describe() const = 0;
};

template <class Model>
class VLStudioEffectTile : public VLStudioEffectTileBase {
 public:
  const std::shared_ptr<Model>& model() const { return model_; }
  void setModel(std::shared_ptr<Model> model) {
    model_ = std::move(model);
    ++redraws_;
  }
  int redrawCount() const { return redraws_; }
  void click() override {
    auto view = std::dynamic_pointer_cast<VLContentCollectionView>(collectionView());
    if (view && model_) view->requestVLSelect(!model_->isSelected(), indexPath());
  }
  nlohmann::json describe() const override {
    if (!model_) return nullptr;
    nlohmann::json out = {{"name", model_->name()},
                          {"selected", model_->isSelected()},
                          {"disabled", model_->showDisable()},
                          {"tip", model_->disableTip()},
                          {"downloading", model_->showDownload()},
                          {"accessibility", accessibilityValue() + " (" + accessibilityPosition() + ")"}};
    if constexpr (requires { model_->color(); }) {
      if (model_->color()) out["color"] = model_->color()->description();
    }
    return out;
  }

 private:
  std::shared_ptr<Model> model_;
  int redraws_ = 0;
};

// Eyebrows and moustache styles.
class VLVirtualEffectsCollectionViewStudioEffectItem : public VLStudioEffectTile<VLVirtualEffectsItemModelBase> {};
class VLSTVirtualEffectsCollectionViewStudioEffectItem : public VLStudioEffectTile<VLVirtualEffectsItemModelBase> {};

// Colour swatches.
class VLVECollectionViewColorItem : public VLStudioEffectTile<VLStudioEffectColorItemModelBase> {};
class VLSTVirtualEffectsCollectionViewColorItem : public VLStudioEffectTile<VLStudioEffectColorItemModelBase> {};

// The opacity footer: a label and a slider from 0 to 100, made on first read at 50.
class VLStudioEffectOpacityView : public NSView {
 public:
  using NSView::NSView;
  std::string label() const { return localizedString("LN_Opacity_189569"); }
  const std::shared_ptr<NSSlider>& opacitySlider() {
    if (!slider_) {
      constexpr double kMax = 100, kInitial = 50;
      slider_ = std::make_shared<NSSlider>();
      slider_->setMinValue(0);
      slider_->setMaxValue(kMax);
      slider_->setDoubleValue(kInitial);
      addSubview(slider_);
    }
    return slider_;
  }

 private:
  std::shared_ptr<NSSlider> slider_;
};
class VLVEStudioEffectOpacityView : public VLStudioEffectOpacityView {};
class VLSTVirtualEffectsStudioEffectOpacityView : public VLStudioEffectOpacityView {};
