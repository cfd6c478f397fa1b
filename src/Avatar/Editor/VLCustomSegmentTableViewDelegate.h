/*
 * Instantiates the table's delegate interface with VLHumanAvatarTraits, adding no members.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentTableViewDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentTableViewDelegate : public VLCustomSegmentTableViewDelegateBase<VLHumanAvatarTraits> {};
