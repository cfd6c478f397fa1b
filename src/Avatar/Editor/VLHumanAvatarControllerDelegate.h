/*
 * Binds the controller delegate base to VLHumanAvatarTraits and adds nothing.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarControllerDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLHumanAvatarControllerDelegate : public VLHumanAvatarControllerDelegateBase<VLHumanAvatarTraits> {};
