/*
 * Binds the shared outfit step to the meeting process by supplying its backend, record conversion,
 * tile and event types as traits. The controller class adds nothing of its own; its behaviour
 * comes from the base template, which reaches the process through these traits.
 */
#pragma once

#include <memory>

#include "Avatar/Realistic/VLRAChooseOutfitViewControllerBase.h"
#include "Avatar/Realistic/VLRAChooseOutfitViewControllerDelegate.h"
#include "Avatar/Realistic/VLRAOutfitCollectionViewItem.h"
#include "Avatar/Realistic/VLRAOutfitModel.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/VLRealisticAvatarProtocol.h"

// The meeting process's outfit step: the meeting's facade, records, tile and events.
struct VLRAChooseOutfitViewControllerTraits {
  using Delegate = VLRAChooseOutfitViewControllerDelegate;
  static VLRealisticAvatarBackend& backend() { return *VLRealisticAvatarHelper::shared(); }
  using Model = VLRAOutfitModel;
  using Tile = VLRAOutfitCollectionViewItem;
  using EventProtocol = VLRealisticAvatarProtocol;
  static constexpr const char* kClassName = "VLRAChooseOutfitViewController";
  static constexpr const char* kTileClassName = "VLRAOutfitCollectionViewItem";
  static std::shared_ptr<Model> modelFromRecord(const velt_data::PhotorealisticAvatarElement_s* record) {
    return Model::initWithCppElement(record);
  }
};

class VLRAChooseOutfitViewController : public VLRAChooseOutfitViewControllerBase<VLRAChooseOutfitViewControllerTraits> {
};

// Tells files including this header not to instantiate the template themselves, so they need not
// include the header with its method bodies.
extern template class VLRAChooseOutfitViewControllerBase<VLRAChooseOutfitViewControllerTraits>;
