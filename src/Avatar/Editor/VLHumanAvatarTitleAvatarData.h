/*
 * Binds the shared tab record to VLHumanAvatarTraits and adds nothing.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/Editor/VLHumanAvatarTitleAvatarDataBase.h"

class VLHumanAvatarTitleAvatarData : public VLHumanAvatarTitleAvatarDataBase<VLHumanAvatarTraits> {};
