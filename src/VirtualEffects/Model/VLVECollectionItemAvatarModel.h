#pragma once

#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/BskVideoEffects.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// The meeting process's avatar tiles read the conference video API of the
// current session; without it every question answers NO.
using VLVECollectionItemAvatarModel = VLVirtualEffectsCopy::AvatarModel;
// Made once, in VLVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsAvatarModel<VLVirtualEffectsCopy>;
