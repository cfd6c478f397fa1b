/*
 * Names the window delegate base for VLSTHumanAvatarTraits, adding no callbacks.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarWindowDelegateBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarWindowDelegate : public VLHumanAvatarWindowDelegateBase<VLSTHumanAvatarTraits> {};
