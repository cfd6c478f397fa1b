/*
 * Fixes the shared table view delegate template to VLSTHumanAvatarTraits, adding no calls.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentTableViewDelegateBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentTableViewDelegate : public VLCustomSegmentTableViewDelegateBase<VLSTHumanAvatarTraits> {};
