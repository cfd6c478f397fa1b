#include "Avatar/Realistic/VLSTRealisticAvatarOutfitCollectionViewItem.h"

#include "Avatar/Realistic/VLRAOutfitCollectionViewItemBase+UI.h"

template class VLRAOutfitCollectionViewItemBase<VLSTRealisticAvatarOutfitModel, VLSTVirtualEffectsCollectionViewItem>;
