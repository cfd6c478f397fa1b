#pragma once

#include "Avatar/Editor/VLHumanAvatarElementModelBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

// The main process's item record; its element data is the settings service's.
class VLSTHumanAvatarElementModel : public VLHumanAvatarElementModelBase<VLSTHumanAvatarTraits> {};
