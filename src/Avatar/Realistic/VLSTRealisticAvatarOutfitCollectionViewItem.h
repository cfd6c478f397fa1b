#pragma once

#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitModel.h"
#include "VirtualEffects/Common/VLSTVirtualEffectsCollectionViewItem.h"

// The main process's outfit tile, over the main container.
class VLSTRealisticAvatarOutfitCollectionViewItem
    : public VLRAOutfitCollectionViewItemBase<VLSTRealisticAvatarOutfitModel, VLSTVirtualEffectsCollectionViewItem> {};

extern template class VLRAOutfitCollectionViewItemBase<VLSTRealisticAvatarOutfitModel,
                                                       VLSTVirtualEffectsCollectionViewItem>;
