#pragma once

#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

// The main process's background tile.
using VLSTVirtualEffectsCollectionItemVBModel = VLVirtualEffectsVBModel<VLSTVirtualEffectsCopy>;
// Made once, in VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsVBModel<VLSTVirtualEffectsCopy>;
