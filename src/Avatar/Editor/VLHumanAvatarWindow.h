/*
 * Binds the shared window template to VLHumanAvatarTraits and inherits its constructors, adding no
 * behaviour.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/Editor/VLHumanAvatarWindowBase.h"
#include "Avatar/Editor/VLHumanAvatarWindowDelegate.h"

class VLHumanAvatarWindow : public VLHumanAvatarWindowBase<VLHumanAvatarTraits> {
 public:
  using VLHumanAvatarWindowBase::VLHumanAvatarWindowBase;
};
