#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLContentCollectionViewItem.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectColorItemModel.h"

// A studio-effect tile the section reaches without knowing its kind.
class VLStudioEffectTileBase {
 public:
  virtual ~VLStudioEffectTileBase() = default;
  virtual void click() = 0;
  // What the tile shows, for the developer hook.
  virtual nlohmann::json describe() const = 0;
};

// The swatch's button: never a key view, so Tab skips it.
class VLVirtualEffectsColorButton : public VLButton {
 public:
  using VLButton::VLButton;
  bool canBecomeKeyView() const override { return false; }
  bool acceptsFirstResponder() const override { return false; }
};
// The main process's swatch button.
class VLSTVirtualEffectsColorButton : public VLVirtualEffectsColorButton {
 public:
  using VLVirtualEffectsColorButton::VLVirtualEffectsColorButton;
};

// A round colour swatch of the eyebrows, moustache and lip rows: a filled
// circle of the model's colour, the custom-colour picture or the no-colour
// picture, a ring while selected and a mask with a tip while unusable. Not
// an effects tile: its record is no item model. A click asks the
// collection's selection delegate for the opposite state.
class VLVirtualEffectsColorSwatchTile : public VLContentCollectionViewItem, public VLStudioEffectTileBase {
 public:
  using Model = VLStudioEffectColorItemModelBase;
  static constexpr double kPlateInset = 3;
  static constexpr double kSwatchInset = 6;
  static constexpr double kDrawInset = 1;
  static constexpr double kRingWidth = 2;
  static constexpr long kTipEdge = 1;
  static constexpr int kCompositeSourceOver = 2;
  static constexpr int kInterpolationHigh = 3;

  const std::shared_ptr<Model>& model() const { return model_; }
  void setModel(std::shared_ptr<Model> model);
  int redrawCount() const { return redraws_; }

  bool supportHoverEffect() const override { return true; }
  void configUI() override;
  void refreshUI() override;
  void viewWillDisappear() override;
  void setVLHovered(bool hovered) override;
  void updateUI();
  void closeTipIfNeeded();
  void onColorView();
  void click() override { onColorView(); }
  nlohmann::json describe() const override;

  const std::shared_ptr<VLBaseView>& backgroundView();
  const std::shared_ptr<VLVirtualEffectsColorButton>& colorView();
  const std::shared_ptr<VLBaseView>& maskView();
  const std::optional<std::string>& tipID() const { return tipID_; }
  void setTipID(std::optional<std::string> tipID) { tipID_ = std::move(tipID); }

 protected:
  // The copy's swatch button, unconfigured.
  virtual std::shared_ptr<VLVirtualEffectsColorButton> makeColorButton() const {
    return std::make_shared<VLVirtualEffectsColorButton>();
  }

 private:
  // Draws the model into the button's rectangle, inset by one point.
  void drawSwatch(NSRect rect) const;

  std::shared_ptr<Model> model_;
  std::shared_ptr<VLBaseView> backgroundView_;
  std::shared_ptr<VLVirtualEffectsColorButton> colorView_;
  std::shared_ptr<VLBaseView> maskView_;
  std::optional<std::string> tipID_;
  int redraws_ = 0;
};
