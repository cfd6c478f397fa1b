/*
 * Instantiates the client interface with VLHumanAvatarTraits; datasInSegmentView stays pure
 * virtual for implementers.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentCellData.h"
#include "Avatar/Editor/VLCustomSegmentDelegateBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentDelegate : public VLCustomSegmentDelegateBase<VLHumanAvatarTraits> {};
