/*
 * Fixes the shared image container template to VLSTHumanAvatarTraits, unchanged.
 */
#pragma once

#include "Avatar/Editor/VLAvatarImageContainerViewBase.h"
#include "Avatar/Editor/VLSTHumanAvatarMgr.h"

class VLSTHumanAvatarImageContainerView : public VLAvatarImageContainerViewBase<VLSTHumanAvatarTraits> {};
