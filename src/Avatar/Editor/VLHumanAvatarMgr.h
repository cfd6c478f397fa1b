#pragma once

#include <memory>
#include <optional>

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "VirtualEffects/Model/IVLVirtualEffectsMgr.h"

// The meeting process's editor also has the photo-generated screens.
struct VLHumanAvatarTraits {
  using Id = AvatarId;
  using Realistic = VLRealisticAvatarHelper;
  static bool offersPhotoGenerated() {
    auto manager = VLRouterCenter::shared().singletonForProtocol<IVLVirtualEffectsMgr>();
    return manager && manager->isPhotoGenerationAvatarEnabled();
  }
  // The current session's video interface draws the look; nullopt without
  // it. Whatever it answers, the picture it gave (maybe none) is taken.
  static std::optional<std::shared_ptr<NSBitmapImageRep>> renderComponent(
      const velt_data::Custom3DAvatarComponent& component, double width, double height);
};
class VLHumanAvatarMgr : public VLHumanAvatarMgrBase<VLHumanAvatarTraits> {};
