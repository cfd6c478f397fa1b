/*
 * Ties the shared picture container view to the human avatar traits.
 */
#pragma once

#include "Avatar/Editor/VLAvatarImageContainerViewBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLAvatarImageContainerView : public VLAvatarImageContainerViewBase<VLHumanAvatarTraits> {};
