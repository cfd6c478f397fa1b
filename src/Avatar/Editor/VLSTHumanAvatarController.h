/*
 * Fixes the shared editor controller template to VLSTHumanAvatarTraits, and also brings in the
 * segment view, element view, tab record and preview headers.
 */
#pragma once

#include "Avatar/Editor/VLHumanAvatarControllerBase.h"
#include "Avatar/Editor/VLSTHumanAvatarControllerDelegate.h"
#include "Avatar/Editor/VLSTHumanAvatarCustomSegmentView.h"
#include "Avatar/Editor/VLSTHumanAvatarElementView.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"
#include "Avatar/Editor/VLSTHumanAvatarTitleAvatarData.h"
#include "Avatar/Editor/VLSTHumanAvatarVideoPreview.h"

class VLSTHumanAvatarController : public VLHumanAvatarControllerBase<VLSTHumanAvatarTraits> {};
