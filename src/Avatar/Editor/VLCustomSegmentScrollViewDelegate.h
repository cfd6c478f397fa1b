#pragma once

#include "Avatar/Editor/VLCustomSegmentScrollViewDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentScrollViewDelegate : public VLCustomSegmentScrollViewDelegateBase<VLHumanAvatarTraits> {};
