/*
 * Binds the window base to VLSTHumanAvatarTraits and inherits its constructors, adding no state or
 * behaviour.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarWindowBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"
#include "Avatar/Editor/VLSTHumanAvatarWindowDelegate.h"

class VLSTHumanAvatarWindow : public VLHumanAvatarWindowBase<VLSTHumanAvatarTraits> {
 public:
  using VLHumanAvatarWindowBase::VLHumanAvatarWindowBase;
};
