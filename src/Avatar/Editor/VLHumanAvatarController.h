/*
 * Binds the editor's controller template to VLHumanAvatarTraits, including the headers of the
 * views and data it works with, and adds no members.
 */
#pragma once

#include "Avatar/Editor/VLCustomSegmentView.h"
#include "Avatar/Editor/VLHumanAvatarControllerBase.h"
#include "Avatar/Editor/VLHumanAvatarControllerDelegate.h"
#include "Avatar/Editor/VLHumanAvatarElementView.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"
#include "Avatar/Editor/VLHumanAvatarTitleAvatarData.h"
#include "Avatar/Editor/VLHumanAvatarVideoPreview.h"

class VLHumanAvatarController : public VLHumanAvatarControllerBase<VLHumanAvatarTraits> {};
