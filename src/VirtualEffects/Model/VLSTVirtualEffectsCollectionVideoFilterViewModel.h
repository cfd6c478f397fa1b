#pragma once

#include <memory>

#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterSection.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

// Made once, in VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsFilterSection<VLSTVirtualEffectsCopy>;

// The main process's Video Filters section, over the settings service's
// filter configuration of scene 1.
class VLSTVirtualEffectsCollectionVideoFilterViewModel : public VLVirtualEffectsFilterSection<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsFilterSection::VLVirtualEffectsFilterSection;
  static std::shared_ptr<VLSTVirtualEffectsCollectionVideoFilterViewModel> initWithCollectionView(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return makeSection<VLSTVirtualEffectsCollectionVideoFilterViewModel>(collectionView);
  }
};
