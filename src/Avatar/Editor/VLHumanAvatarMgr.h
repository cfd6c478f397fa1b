#pragma once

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
};
class VLHumanAvatarMgr : public VLHumanAvatarMgrBase<VLHumanAvatarTraits> {};
