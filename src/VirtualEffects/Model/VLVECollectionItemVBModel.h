#pragma once

#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVEConferenceBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"

// The meeting process's background tile.
using VLVECollectionItemVBModel =
    VLVirtualEffectsVBModel<VLVECollectionItemModel, IVLVirtualEffectsMgr, VLVEConferenceBackend>;
// Made once, in VLVECollectionItemVBModel.cpp.
extern template class VLVirtualEffectsVBModel<VLVECollectionItemModel, IVLVirtualEffectsMgr, VLVEConferenceBackend>;
