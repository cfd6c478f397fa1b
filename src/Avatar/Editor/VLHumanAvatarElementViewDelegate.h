/*
 * Binds the delegate template to the VLHumanAvatarTraits types.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarElementViewDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLHumanAvatarElementViewDelegate : public VLHumanAvatarElementViewDelegateBase<VLHumanAvatarTraits> {};
