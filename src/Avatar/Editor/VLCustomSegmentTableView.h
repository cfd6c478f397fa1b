/*
 * Instantiates the table template with VLHumanAvatarTraits; click and arrow key handling are
 * inherited.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentTableViewBase.h"
#include "Avatar/Editor/VLCustomSegmentTableViewDelegate.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentTableView : public VLCustomSegmentTableViewBase<VLHumanAvatarTraits> {};
