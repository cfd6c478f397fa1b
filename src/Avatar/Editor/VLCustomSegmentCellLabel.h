/*
 * Instantiates the label template with VLHumanAvatarTraits and adds no members.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellLabelBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentCellLabel : public VLCustomSegmentCellLabelBase<VLHumanAvatarTraits> {};
