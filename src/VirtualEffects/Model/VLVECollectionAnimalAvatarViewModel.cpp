/*
 * Instantiates the animal-avatar section template with the meeting process's types.
 */
#include "VirtualEffects/Model/VLVECollectionAnimalAvatarViewModel.h"

template class VLVirtualEffectsAnimalAvatarSection<VLVECollectionViewModel, VLVECollectionItemAvatarModel,
                                                   VLVEHumanAvatarBackend>;
