/*
 * Fixes the shared segment row view template to VLSTHumanAvatarTraits, unchanged.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentTableRowViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentTableRowView : public VLCustomSegmentTableRowViewBase<VLSTHumanAvatarTraits> {};
