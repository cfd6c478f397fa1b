#include "VirtualEffects/Model/VLVECollectionAnimalAvatarViewModel.h"

#include "Egret/VLConfSession.h"

std::shared_ptr<VLConfSession> VLVECollectionAnimalAvatarViewModel::confSession() const {
  return VLConfSession::currentSession();
}

template class VLVirtualEffectsAnimalAvatarSection<VLVECollectionViewModel, VLVECollectionItemAvatarModel,
                                                   VLVEHumanAvatarBackend>;
