#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/Editor/VLHumanAvatarEditorCopy.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/Model/VLVirtualEffectsHumanAvatarSection.h"
#include "VirtualEffects/VLVirtualEffectsCopy.h"

// Made once, in VLVirtualEffectsCopy.cpp.
extern template class VLVirtualEffectsAvatarTile<VLVirtualEffectsCopy>;
extern template class VLVirtualEffectsHumanAvatarSection<VLVirtualEffectsCopy>;

// The meeting process's avatar tile.
class VLVirtualEffectsCollectionViewAvatarItem final : public VLVirtualEffectsAvatarTile<VLVirtualEffectsCopy> {};

// The meeting process's own avatars: the conference video API of the
// current session, the meeting window's reactions, the shared conference helper.
class VLVECollectionHumanAvatarViewModel : public VLVirtualEffectsHumanAvatarSection<VLVirtualEffectsCopy> {
 public:
  using VLVirtualEffectsHumanAvatarSection::VLVirtualEffectsHumanAvatarSection;
  static std::shared_ptr<VLVECollectionHumanAvatarViewModel> make(
      const std::shared_ptr<VLContentCollectionView>& collectionView) {
    return VLVirtualEffectsHumanAvatarSection::make<VLVECollectionHumanAvatarViewModel>(collectionView);
  }
  std::string sectionName() const override { return "Avatars"; }
};
