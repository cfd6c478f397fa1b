/*
 * Names the title-avatar data base for VLSTHumanAvatarTraits, adding no members.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarTitleAvatarDataBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarTitleAvatarData : public VLHumanAvatarTitleAvatarDataBase<VLSTHumanAvatarTraits> {};
