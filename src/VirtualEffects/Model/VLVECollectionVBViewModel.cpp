#include "VirtualEffects/Model/VLVECollectionVBViewModel.h"

template class VLVirtualEffectsVBViewModel<VLVECollectionVBViewModelTraits>;
