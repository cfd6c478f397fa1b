/*
 * Instantiates the config template with VLHumanAvatarTraits, keeping its default values.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentConfigBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLCustomSegmentConfig : public VLCustomSegmentConfigBase<VLHumanAvatarTraits> {};
