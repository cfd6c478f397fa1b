#pragma once

#include "VirtualEffects/Model/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLSTVEServiceBackend.h"
#include "VirtualEffects/Model/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBModel.h"

// The main process's background tile.
using VLSTVirtualEffectsCollectionItemVBModel =
    VLVirtualEffectsVBModel<VLSTVirtualEffectsCollectionItemModel, IVLSTVirtualEffectsMgr, VLSTVEServiceBackend>;
