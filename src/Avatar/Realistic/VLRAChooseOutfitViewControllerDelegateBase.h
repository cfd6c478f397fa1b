#pragma once

#include <memory>

// What the outfit step reports to the creation flow, which alone
// decides the next step. Back is declared for the main copy's
// protocol; no outfit page sends it.
template <class OutfitModel>
class VLRAChooseOutfitViewControllerDelegateBase {
 public:
  virtual ~VLRAChooseOutfitViewControllerDelegateBase() = default;
  virtual void chooseOutfitViewControllerDidConfirmWithOutfitModel(std::shared_ptr<OutfitModel> outfitModel) = 0;
  virtual void chooseOutfitViewControllerDidBack() = 0;
};
