/*
 * Instantiates the scroll view template with VLHumanAvatarTraits; relaying and focus rules are
 * inherited.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentScrollViewBase.h"
#include "Avatar/Editor/VLCustomSegmentScrollViewDelegate.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentScrollView : public VLCustomSegmentScrollViewBase<VLHumanAvatarTraits> {};
