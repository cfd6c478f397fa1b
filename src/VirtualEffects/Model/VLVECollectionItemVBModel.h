#pragma once

#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// The meeting process's background tile.
using VLVECollectionItemVBModel = VLVirtualEffectsVBModel<VLVirtualEffectsCopy>;
// Made once, in VLVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsVBModel<VLVirtualEffectsCopy>;
