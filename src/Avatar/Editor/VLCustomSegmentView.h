/*
 * Instantiates the strip template with VLHumanAvatarTraits and includes the concrete cell, config,
 * scroll view, row and table headers that go with it, adding no behaviour here.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellData.h"
#include "Avatar/Editor/VLCustomSegmentCellView.h"
#include "Avatar/Editor/VLCustomSegmentConfig.h"
#include "Avatar/Editor/VLCustomSegmentDelegate.h"
#include "Avatar/Editor/VLCustomSegmentScrollView.h"
#include "Avatar/Editor/VLCustomSegmentTableRowView.h"
#include "Avatar/Editor/VLCustomSegmentTableView.h"
#include "Avatar/Editor/VLCustomSegmentViewBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentView : public VLCustomSegmentViewBase<VLHumanAvatarTraits> {};
