#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarChooseOutfitViewControllerDelegate.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitCollectionViewItem.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitModel.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"

// The main process's outfit step: the main facade, records, tile and the
// effects adapter's events.
struct VLSTRealisticAvatarChooseOutfitViewControllerTraits {
  using Delegate = VLSTRealisticAvatarChooseOutfitViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLSTRealisticAvatarHelper::shared(); }
  using Model = VLSTRealisticAvatarOutfitModel;
  using Tile = VLSTRealisticAvatarOutfitCollectionViewItem;
  using EventProtocol = VLSTRealisticAvatarProtocol;
  static constexpr const char* kClassName = "VLSTRealisticAvatarChooseOutfitViewController";
  static constexpr const char* kTileClassName = "VLSTRealisticAvatarOutfitCollectionViewItem";
  static std::shared_ptr<Model> modelFromRecord(const velt_data::PhotorealisticAvatarElement_s* record) {
    return Model::initWithServiceElement(record);
  }
};

class VLSTRealisticAvatarChooseOutfitViewController
    : public VLRAChooseOutfitViewControllerBase<VLSTRealisticAvatarChooseOutfitViewControllerTraits> {};

extern template class VLRAChooseOutfitViewControllerBase<VLSTRealisticAvatarChooseOutfitViewControllerTraits>;
