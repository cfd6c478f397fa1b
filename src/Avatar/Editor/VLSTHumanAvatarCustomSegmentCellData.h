/*
 * Fixes the shared segment cell record template to VLSTHumanAvatarTraits, adding no fields.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellDataBase.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentConfig.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentCellData : public VLCustomSegmentCellDataBase<VLSTHumanAvatarTraits> {};
