#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Avatar/VLRealisticAvatarHelper.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"

// The meeting process's avatar tiles read the conference video API of the
// current session; without it every question answers NO.
struct VLVEAvatarTraits {
  using Id = AvatarId;
  using Manager = IVLVirtualEffectsMgr;
  using Realistic = VLRealisticAvatarHelper;
  using Setting = std::optional<std::pair<std::int64_t, std::int64_t>>;
  struct FaceMakeupFields {
    std::int32_t type = 0, index = 0;
    std::string thumbPath, name;
  };
  static std::pair<Id, std::string> customRecord(const void* record);
  static std::pair<Id, std::string> realisticRecord(const void* record);
  static FaceMakeupFields faceMakeupRecord(const void* record);
  static bool hasBackend();
  // Questions: 0 ready, 1 downloading, 2 download.
  static std::optional<int> defaultParts(int question);
  static std::optional<int> animalData(int question, std::int64_t type, std::int32_t index);
  static std::optional<int> customData(int question, const Id& id);
  // The last-used avatar when valid.
  static Setting lastUsed();
  // nullopt without the API; inside, nullopt when no valid avatar is applied.
  static std::optional<Setting> current();
  static bool deepfakeDisabled();
};

using VLVECollectionItemAvatarModel = VLVirtualEffectsAvatarModel<VLVECollectionItemModel, VLVEAvatarTraits>;
// Made once, in VLVECollectionItemAvatarModel.cpp.
extern template class VLVirtualEffectsAvatarModel<VLVECollectionItemModel, VLVEAvatarTraits>;
