#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Starling/VLBaseView.h"
#include "Starling/VLContentCollectionViewItem.h"
#include "VirtualEffects/Common/VLVECollectionViewContainerView.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"

// The base tile of the effects grids: a rounded plate that carries the
// selection ring, the thumbnail container over it and a hover tip from the
// model's texts. A passive view of its model: the collection view owns
// selection; setModel is the one way a tile learns about its item.
class VLVirtualEffectsCollectionViewItem : public VLContentCollectionViewItem {
 public:
  using ItemModel = std::shared_ptr<VLVirtualEffectsItemModelBase>;
  static constexpr double kPlateInset = 3;
  static constexpr double kContainerInset = 6;
  static constexpr double kRingWidth = 2;
  static constexpr long kTipEdge = 1;

  const ItemModel& model() const { return model_; }
  void setModel(ItemModel model);
  virtual void updateUI();

  bool supportHoverEffect() const override { return true; }
  void configUI() override;
  void refreshUI() override;
  void setVLHovered(bool hovered) override;
  void viewWillDisappear() override;
  virtual void closeTipIfNeeded();

  const std::optional<std::string>& tipID() const { return tipID_; }
  void setTipID(std::optional<std::string> tipID) { tipID_ = std::move(tipID); }
  const std::shared_ptr<VLBaseView>& backgroundView();
  const std::shared_ptr<VLVECollectionViewContainerView>& imageContainerView();

 protected:
  // The copy's container, made on first use.
  virtual std::shared_ptr<VLVECollectionViewContainerView> makeImageContainerView() const {
    return std::make_shared<VLVECollectionViewContainerView>();
  }

 private:
  ItemModel model_;
  std::optional<std::string> tipID_;
  std::shared_ptr<VLBaseView> backgroundView_;
  std::shared_ptr<VLVECollectionViewContainerView> imageContainerView_;
};
