/*
 * Fixes the shared segment table view template to VLSTHumanAvatarTraits, with its delegate's
 * header.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentTableViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentTableViewDelegate.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentTableView : public VLCustomSegmentTableViewBase<VLSTHumanAvatarTraits> {};
