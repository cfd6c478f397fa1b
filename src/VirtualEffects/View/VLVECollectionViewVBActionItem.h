#pragma once

#include <memory>

#include "Starling/VLBaseView.h"
#include "Starling/VLImageView.h"
#include "Starling/VLLabel.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLSTVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"
#include "VirtualEffects/View/VLVEActionContainerView.h"
#include "VirtualEffects/View/VLVEGradientBackgroundView.h"

class VLVirtualEffectsVBTile;

// None, Blur, Add and Create: a centred icon over a title in a rounded
// container, Create in a faint gradient with a gradient border, the others
// with a thin grey border, a disabled one washed over. A click anywhere in
// the container asks the section to select the tile; the section decides.
class VLVECollectionViewVBActionItem : public VLVirtualEffectsCollectionViewItem {
 public:
  static constexpr double kCornerRadius = 10;
  static constexpr NSSize kIconSize{16, 16};
  static constexpr double kIconAboveCentre = 2, kTitleBelowIcon = 4;
  static constexpr int kTitleTypograph = 23;
  static constexpr int kTitleCentred = 1;

  void configUI() override;
  // Replaces the base update: the tile shows no thumbnail.
  void updateUI() override;
  void setVLHovered(bool hovered) override;
  void updateAccessibilityDescription() override;
  bool isButtonRoleItemForModel(const VLVirtualEffectsVBTile& model) const;
  void updateAccessibilityRoleForModel(const VLVirtualEffectsVBTile& model);

  const std::shared_ptr<VLVEActionContainerView>& containerView();
  const std::shared_ptr<VLVEGradientBackgroundView>& gradientView();
  const std::shared_ptr<VLImageView>& iconView();
  const std::shared_ptr<VLLabel>& titleLabel();
  const std::shared_ptr<VLBaseView>& disableMaskView();

 protected:
  virtual std::shared_ptr<IVLVirtualEffectsMgrBase> manager();
  // The copy's card and gradient, unconfigured.
  virtual std::shared_ptr<VLVEActionContainerView> makeContainerView() const {
    return std::make_shared<VLVEActionContainerView>();
  }
  virtual std::shared_ptr<VLVEGradientBackgroundView> makeGradientView() const {
    return std::make_shared<VLVEGradientBackgroundView>();
  }

 private:
  const VLVirtualEffectsVBTile* vbModel() const;

  std::shared_ptr<VLVEActionContainerView> containerView_;
  std::shared_ptr<VLVEGradientBackgroundView> gradientView_;
  std::shared_ptr<VLImageView> iconView_;
  std::shared_ptr<VLLabel> titleLabel_;
  std::shared_ptr<VLBaseView> disableMaskView_;
};

// The main process's copy, over its manager.
class VLSTVirtualEffectsCollectionViewVBActionItem : public VLSTVirtualEffectsTileCopy<VLVECollectionViewVBActionItem> {
 protected:
  std::shared_ptr<IVLVirtualEffectsMgrBase> manager() override;
  std::shared_ptr<VLVEActionContainerView> makeContainerView() const override {
    return std::make_shared<VLSTVirtualEffectsActionContainerView>();
  }
  std::shared_ptr<VLVEGradientBackgroundView> makeGradientView() const override {
    return std::make_shared<VLSTVirtualEffectsGradientBackgroundView>();
  }
};
