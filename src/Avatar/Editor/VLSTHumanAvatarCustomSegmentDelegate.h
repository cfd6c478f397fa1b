/*
 * Fixes the shared segment delegate template to VLSTHumanAvatarTraits, adding no calls.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentDelegateBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentCellData.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentDelegate : public VLCustomSegmentDelegateBase<VLSTHumanAvatarTraits> {};
