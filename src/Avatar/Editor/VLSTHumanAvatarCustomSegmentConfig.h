/*
 * Fixes the shared segment configuration template to VLSTHumanAvatarTraits, unchanged.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentConfigBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarCustomSegmentConfig : public VLCustomSegmentConfigBase<VLSTHumanAvatarTraits> {};
