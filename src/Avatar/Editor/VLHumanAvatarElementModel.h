#pragma once

#include "Avatar/Editor/VLHumanAvatarElementModelBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

// The meeting process's item record; its element data is the meeting's.
class VLHumanAvatarElementModel : public VLHumanAvatarElementModelBase<VLHumanAvatarTraits> {};
