/*
 * Gives the human avatar traits their own cell root view class.
 */
#pragma once

#include "Avatar/Editor/VLAvatarImagesCollectionItemViewBase.h"
#include "Avatar/Editor/VLHumanAvatarMgr.h"

class VLAvatarImagesCollectionItemView : public VLAvatarImagesCollectionItemViewBase<VLHumanAvatarTraits> {};
