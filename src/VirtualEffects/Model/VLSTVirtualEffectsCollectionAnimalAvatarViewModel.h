/*
 * Binds the shared animal-avatar section template to the main process's types, adding only a
 * factory and the section title.
 */
#pragma once

#include <memory>
#include <string>

#include "VirtualEffects/Model/VLSTVirtualEffectsCollectionHumanAvatarViewModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsAnimalAvatarSection.h"

// Made once, in VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsAnimalAvatarSection<VLSTVirtualEffectsCopy>;

// The main process's animal avatars: the settings service's 3D-avatar
// configuration.
class VLSTVirtualEffectsCollectionAnimalAvatarViewModel
    : public VLVirtualEffectsAnimalAvatarSection<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsAnimalAvatarSection::VLVirtualEffectsAnimalAvatarSection;
  static std::shared_ptr<VLSTVirtualEffectsCollectionAnimalAvatarViewModel> make(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    // The base's make must be named with its class, because the make declared here hides it; the
    // template argument makes it build this derived type.
    return VLVirtualEffectsAnimalAvatarSection::make<VLSTVirtualEffectsCollectionAnimalAvatarViewModel>(collectionView);
  }
  std::string sectionName() const override { return "Animal avatars"; }
};
