#pragma once

#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/Editor/VLHumanAvatarWindowDelegateBase.h"

class VLHumanAvatarWindowDelegate : public VLHumanAvatarWindowDelegateBase<VLHumanAvatarTraits> {};
