/*
 * Instantiates the animal-avatar section template with the main process's view model, tile model
 * and backend.
 */
#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionAnimalAvatarViewModel.h"

template class VLVirtualEffectsAnimalAvatarSection<VLSTVirtualEffectsCollectionViewModel,
                                                   VLSTVirtualEffectsCollectionItemAvatarModel, VLSTHumanAvatarBackend>;
