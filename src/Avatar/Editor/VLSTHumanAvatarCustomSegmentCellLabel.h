/*
 * Fixes the shared segment label template to VLSTHumanAvatarTraits, unchanged.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellLabelBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentCellLabel : public VLCustomSegmentCellLabelBase<VLSTHumanAvatarTraits> {};
