#pragma once

#include <memory>

// What the outfit step tells the realistic-avatar flow (OutfitModel: the
// copy's strip entry).
template <class OutfitModel>
class VLRAChooseOutfitViewControllerDelegateBase {
 public:
  virtual ~VLRAChooseOutfitViewControllerDelegateBase() = default;
  // The user confirmed this outfit; the flow generates from its preview's file id.
  virtual void chooseOutfitViewControllerDidConfirmWithOutfitModel(std::shared_ptr<OutfitModel> outfitModel) = 0;
  // Declared for the flow, which goes back a step; the page never sends it.
  virtual void chooseOutfitViewControllerDidBack() = 0;
};
