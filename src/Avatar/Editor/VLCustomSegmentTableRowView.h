/*
 * Names the strip's row class and adds no members.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentTableRowViewBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentTableRowView : public VLCustomSegmentTableRowViewBase<VLHumanAvatarTraits> {};
