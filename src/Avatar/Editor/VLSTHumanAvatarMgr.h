#pragma once

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"

struct VLSTHumanAvatarTraits {
  using Id = ps::AvatarId;
  using Realistic = VLSTRealisticAvatarHelper;
  static bool offersPhotoGenerated() { return false; }
};
// The main process's editor.
class VLSTHumanAvatarMgr : public VLHumanAvatarMgrBase<VLSTHumanAvatarTraits> {};
using VLSTHumanAvatarDelegate = VLHumanAvatarDelegate;
