#pragma once

#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVEConferenceBackend.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"

// The meeting process's background tile.
using VLVECollectionItemVBModel =
    VLVirtualEffectsVBModel<VLVECollectionItemModel, IVLVirtualEffectsMgr, VLVEConferenceBackend>;
// Made once, in VLVECollectionItemVBModel.cpp.
extern template class VLVirtualEffectsVBModel<VLVECollectionItemModel, IVLVirtualEffectsMgr, VLVEConferenceBackend>;
