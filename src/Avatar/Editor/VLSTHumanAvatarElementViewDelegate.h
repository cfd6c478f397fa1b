/*
 * Fixes the shared element view delegate template to VLSTHumanAvatarTraits, adding no calls.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarElementViewDelegateBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarElementViewDelegate : public VLHumanAvatarElementViewDelegateBase<VLSTHumanAvatarTraits> {};
