#pragma once

#include <memory>

#include "VirtualEffects/Model/VLVECollectionItemVideoFilterModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterSection.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// Made once, in VLVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsFilterSection<VLVirtualEffectsCopy>;

// The meeting process's Video Filters section, over the conference video
// API of the current session.
class VLVECollectionVideoFilterViewModel : public VLVirtualEffectsFilterSection<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsFilterSection::VLVirtualEffectsFilterSection;
  static std::shared_ptr<VLVECollectionVideoFilterViewModel> initWithCollectionView(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return makeSection<VLVECollectionVideoFilterViewModel>(collectionView);
  }
};
