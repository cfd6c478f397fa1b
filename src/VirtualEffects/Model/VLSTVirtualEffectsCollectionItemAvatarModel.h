#pragma once

#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"
#include "ps/PSTypes.h"

// The main process's avatar tiles read the settings service's 3D-avatar
// configuration of scene 1.
using VLSTVirtualEffectsCollectionItemAvatarModel = VLSTVirtualEffectsCopy::AvatarModel;
// Made once, in VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCopy>;
