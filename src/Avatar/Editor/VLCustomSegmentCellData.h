/*
 * Gives the human avatar traits their own segment record class, adding nothing.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellDataBase.h"
#include "Avatar/Editor/VLCustomSegmentConfig.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentCellData : public VLCustomSegmentCellDataBase<VLHumanAvatarTraits> {};
