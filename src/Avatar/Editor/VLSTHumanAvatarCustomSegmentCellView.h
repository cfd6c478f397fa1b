/*
 * Fixes the shared segment cell view template to VLSTHumanAvatarTraits, and brings in its record
 * and label.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentCellData.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentCellLabel.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentCellView : public VLCustomSegmentCellViewBase<VLSTHumanAvatarTraits> {};
