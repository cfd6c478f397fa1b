#pragma once

#include <memory>

#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterModel.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "ps/PSTypes.h"

// Made once, in VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsFilterModel<VLSTVirtualEffectsCopy>;

// The main process's filter tile, over the settings service's filter
// configuration of scene 1 (records are ps::PSVideoFilterItem).
class VLSTVirtualEffectsCollectionItemVideoFilterModel : public VLVirtualEffectsFilterModel<VLSTVirtualEffectsCopy> {
 public:
  // Nil for a null record.
  static std::shared_ptr<VLSTVirtualEffectsCollectionItemVideoFilterModel> initWithFaceMakeupItem(const void* record);
  ps::PSVideoFilterSingleConfig psFilterSingleConfig() const { return {filterID().first, filterID().second}; }
};
