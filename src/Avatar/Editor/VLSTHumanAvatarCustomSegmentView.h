/*
 * Fixes the shared segment view template to VLSTHumanAvatarTraits and gathers the headers of the
 * strip's parts. Include order matters here, so a sorting tool must not move the base header up.
 */
#pragma once

#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentCellData.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentCellView.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentConfig.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentDelegate.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentScrollView.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentTableRowView.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentTableView.h"
// After its parts, whose headers it needs.
#include "Avatar/Editor/VLCustomSegmentViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentView : public VLCustomSegmentViewBase<VLSTHumanAvatarTraits> {};
