/*
 * Fixes the shared scroll view delegate template to VLSTHumanAvatarTraits, adding no calls.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentScrollViewDelegateBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentScrollViewDelegate : public VLCustomSegmentScrollViewDelegateBase<VLSTHumanAvatarTraits> {};
