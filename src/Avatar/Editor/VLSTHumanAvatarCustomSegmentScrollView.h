/*
 * Fixes the shared segment scroll view template to VLSTHumanAvatarTraits, with its delegate's
 * header.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentScrollViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentScrollViewDelegate.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentScrollView : public VLCustomSegmentScrollViewBase<VLSTHumanAvatarTraits> {};
