/*
 * Compiles the tile template's bodies for the meeting process's outfit tile.
 */
#include "Avatar/Realistic/VLRAOutfitCollectionViewItem.h"

#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase+UI.h"

template class VLRAOutfitCollectionViewItemBase<VLRAOutfitModel, VLVirtualEffectsCollectionViewItem>;
