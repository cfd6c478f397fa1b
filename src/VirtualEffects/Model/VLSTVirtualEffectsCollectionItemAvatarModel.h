#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "ps/PSTypes.h"

// The main process's avatar tiles read the settings service's 3D-avatar
// configuration of scene 1.
struct VLSTAvatarTraits {
  using Id = ps::AvatarId;
  using Manager = IVLSTVirtualEffectsMgr;
  using Realistic = VLSTRealisticAvatarHelper;
  using Setting = std::optional<std::pair<std::int64_t, std::int64_t>>;
  struct FaceMakeupFields {
    std::int32_t type = 0, index = 0;
    std::string thumbPath, name;
  };
  static std::pair<Id, std::string> customRecord(const void* record);
  static std::pair<Id, std::string> realisticRecord(const void* record);
  static FaceMakeupFields faceMakeupRecord(const void* record);
  static bool hasBackend() { return true; }
  static std::optional<int> defaultParts(int question);
  static std::optional<int> animalData(int question, std::int64_t type, std::int32_t index);
  static std::optional<int> customData(int question, const Id& id);
  static Setting lastUsed();
  // Without the configuration no avatar is applied.
  static std::optional<Setting> current();
  static bool deepfakeDisabled();
};

using VLSTVirtualEffectsCollectionItemAvatarModel =
    VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCollectionItemModel, VLSTAvatarTraits>;
// Made once, in VLSTVirtualEffectsCollectionItemAvatarModel.cpp.
extern template class VLVirtualEffectsAvatarModel<VLSTVirtualEffectsCollectionItemModel, VLSTAvatarTraits>;
