#pragma once

#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"

// The main process's background tile.
using VLSTVirtualEffectsCollectionItemVBModel =
    VLVirtualEffectsVBModel<VLSTVirtualEffectsCollectionItemModel, IVLSTVirtualEffectsMgr, VLSTVEServiceBackend>;
// Made once, in VLSTVirtualEffectsCollectionItemVBModel.cpp.
extern template class VLVirtualEffectsVBModel<VLSTVirtualEffectsCollectionItemModel, IVLSTVirtualEffectsMgr,
                                              VLSTVEServiceBackend>;
