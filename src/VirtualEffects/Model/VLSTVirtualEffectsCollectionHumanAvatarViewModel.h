#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/Editor/VLSTHumanAvatarEditorCopy.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsHumanAvatarSection.h"
#include "VirtualEffects/VLSTVirtualEffectsCopy.h"

// Made once, in VLSTVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsAvatarTile<VLSTVirtualEffectsCopy>;
extern template class VLVirtualEffectsHumanAvatarSection<VLSTVirtualEffectsCopy>;

// The main process's avatar tile.
class VLSTVirtualEffectsCollectionViewAvatarItem final : public VLVirtualEffectsAvatarTile<VLSTVirtualEffectsCopy> {};

// The main process's own avatars: the settings service's 3D-avatar
// configuration of scene 1 and the bus to the meeting processes.
class VLSTVirtualEffectsCollectionHumanAvatarViewModel
    : public VLVirtualEffectsHumanAvatarSection<VLSTVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsHumanAvatarSection::VLVirtualEffectsHumanAvatarSection;
  static std::shared_ptr<VLSTVirtualEffectsCollectionHumanAvatarViewModel> make(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return VLVirtualEffectsHumanAvatarSection::make<VLSTVirtualEffectsCollectionHumanAvatarViewModel>(collectionView);
  }
  std::string sectionName() const override { return "Avatars"; }
};
