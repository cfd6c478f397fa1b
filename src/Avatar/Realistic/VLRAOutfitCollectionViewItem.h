#pragma once

#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase.h"
#include "Avatar/Realistic/VLRAOutfitModel.h"
#include "VirtualEffects/Common/VLVirtualEffectsCollectionViewItem.h"

// The meeting process's outfit tile, over the meeting container.
class VLRAOutfitCollectionViewItem
    : public VLRAOutfitCollectionViewItemBase<VLRAOutfitModel, VLVirtualEffectsCollectionViewItem> {};

extern template class VLRAOutfitCollectionViewItemBase<VLRAOutfitModel, VLVirtualEffectsCollectionViewItem>;
