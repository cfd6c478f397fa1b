/*
 * Instantiates the cell view template with VLHumanAvatarTraits; layout, styling and description
 * come from the base.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellData.h"
#include "Avatar/Editor/VLCustomSegmentCellLabel.h"
#include "Avatar/Editor/VLCustomSegmentCellViewBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentCellView : public VLCustomSegmentCellViewBase<VLHumanAvatarTraits> {};
