#pragma once

#include <memory>

#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsFilterModel.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// Made once, in VLVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsFilterModel<VLVirtualEffectsCopy>;

// The meeting process's filter tile, over the conference video API's
// face-makeup data (records are BskFaceMakeupItem).
class VLVECollectionItemVideoFilterModel : public VLVirtualEffectsFilterModel<VLVirtualEffectsCopy> {
 public:
  // Nil for a null record.
  static std::shared_ptr<VLVECollectionItemVideoFilterModel> initWithFaceMakeupItem(const void* record);
};
