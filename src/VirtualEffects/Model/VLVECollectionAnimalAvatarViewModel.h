#pragma once

#include <memory>
#include <string>

#include "VirtualEffects/Model/VLVECollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsAnimalAvatarSection.h"

// Made once, in VLVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsAnimalAvatarSection<VLVirtualEffectsCopy>;

// The meeting process's animal avatars: the face-makeup list of kind 5 of
// the conference video API.
class VLVECollectionAnimalAvatarViewModel : public VLVirtualEffectsAnimalAvatarSection<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsAnimalAvatarSection::VLVirtualEffectsAnimalAvatarSection;
  static std::shared_ptr<VLVECollectionAnimalAvatarViewModel> make(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return VLVirtualEffectsAnimalAvatarSection::make<VLVECollectionAnimalAvatarViewModel>(collectionView);
  }
  std::string sectionName() const override { return "Animal avatars"; }
};
